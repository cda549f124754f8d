#pragma once

#include <cstddef>
#include <vector>

namespace Vermora::Game {

class Object;
class QueryPool;

// The objects an area query found. Each result owns its own vector, borrowed from the
// engine's pool and returned on destruction, so a nested query never overwrites it.
class QueryResult {
public:
    QueryResult(QueryPool& pool, std::vector<Object*>* objects) : pool(&pool), objects(objects) {}
    QueryResult(QueryResult&& other) noexcept : pool(other.pool), objects(other.objects) { other.objects = nullptr; }
    QueryResult(const QueryResult&) = delete;
    QueryResult& operator=(const QueryResult&) = delete;
    QueryResult& operator=(QueryResult&&) = delete;
    ~QueryResult();

    std::vector<Object*>::const_iterator begin() const { return objects->begin(); }
    std::vector<Object*>::const_iterator end() const { return objects->end(); }
    size_t size() const { return objects->size(); }
    bool empty() const { return objects->empty(); }
    Object* operator[](size_t i) const { return (*objects)[i]; }
    const std::vector<Object*>& Objects() const { return *objects; }

private:
    QueryPool* pool;
    std::vector<Object*>* objects;
};

// Result vectors kept with their capacity from query to query.
class QueryPool {
public:
    QueryPool() = default;
    QueryPool(const QueryPool&) = delete;
    QueryPool& operator=(const QueryPool&) = delete;
    ~QueryPool();

    // An empty vector, not in use by any live result.
    std::vector<Object*>* Take();
    void Give(std::vector<Object*>* objects);

private:
    std::vector<std::vector<Object*>*> spare;
};

} // namespace Vermora::Game
