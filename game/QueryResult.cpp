/*
 * Lends result vectors and takes them back for reuse, so a pool must outlive the results drawn
 * from it.
 */
#include "game/QueryResult.h"

namespace Vermora::Game {

QueryResult::~QueryResult()
{
    // A moved-from result holds null, so each vector goes back once.
    if (objects)
        pool->Give(objects);
}

QueryPool::~QueryPool()
{
    for (std::vector<Object*>* objects : spare)
        delete objects;
}

std::vector<Object*>* QueryPool::Take()
{
    if (spare.empty())
        return new std::vector<Object*>();
    std::vector<Object*>* objects = spare.back();
    spare.pop_back();
    objects->clear();
    return objects;
}

void QueryPool::Give(std::vector<Object*>* objects)
{
    spare.push_back(objects);
}

} // namespace Vermora::Game
