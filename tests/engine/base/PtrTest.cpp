/*
 * Pins down the reference counting of ptr: when an object gains and loses references, and that it
 * is freed exactly at the last release. Probe reports its end into a Counts object outside itself,
 * so the tests can look after the object is gone. Cell covers the case where the pointer being
 * moved from lives inside the object being released. A last test fires a Handler built from a
 * lambda.
 */
#include "engine/base/Handler.h"
#include "engine/base/Object.h"
#include "engine/base/ptr.h"

#include <gtest/gtest.h>

namespace
{
using Corvane::Object;
using Corvane::ptr;

// Must be declared before the pointers to its probes, as a probe writes here while it is being
// destroyed.
struct Counts
{
    int frees = 0;
    int destructions = 0;
};

class Probe : public Object
{
public:
    explicit Probe(Counts& counts) : counts(counts) {}
    ~Probe() override { ++counts.destructions; }

    // Counts the call and then hands over to Object::Free, which does the deletion that the
    // destructor count confirms.
    void Free() override
    {
        ++counts.frees;
        Object::Free();
    }

private:
    Counts& counts;
};

class OtherProbe : public Object
{
};

// A list cell that owns the next one.
class Cell : public Object
{
public:
    Cell(int value, ptr<Cell> next) : value(value), next(std::move(next)) {}

    int value;
    ptr<Cell> next;
};

TEST(PtrTest, MovingFromInsideTheOldObjectTakesThePointerFirst)
{
    ptr<Cell> head = new Cell(1, new Cell(2, new Cell(3, nullptr)));
    // The old head owns head->next; releasing it first would read a freed cell.
    head = std::move(head->next);
    ASSERT_TRUE(head);
    EXPECT_EQ(head->value, 2);
    // The reference was moved and not copied, so the second cell has just one holder after the
    // first is gone.
    EXPECT_EQ(head->GetReferenceCount(), 1);
    head = std::move(head->next);
    EXPECT_EQ(head->value, 3);
    head = std::move(head->next);
    EXPECT_FALSE(head);
}

TEST(PtrTest, ObjectLivesWhileHeldAndIsFreedOnceAtTheLastRelease)
{
    Counts counts;
    auto* raw = new Probe(counts);
    // A new object starts with no references; the first ptr brings it to 1, so a raw pointer alone
    // does not keep a count.
    EXPECT_EQ(raw->GetReferenceCount(), 0);
    {
        ptr<Probe> first(raw);
        EXPECT_EQ(raw->GetReferenceCount(), 1);
        {
            ptr<Probe> second = first;
            EXPECT_EQ(raw->GetReferenceCount(), 2);
        }
        EXPECT_EQ(raw->GetReferenceCount(), 1);
        EXPECT_EQ(counts.frees, 0);
    }
    EXPECT_EQ(counts.frees, 1);
    EXPECT_EQ(counts.destructions, 1);
}

TEST(PtrTest, AssignmentHoldsTheNewObjectBeforeReleasingTheOld)
{
    Counts counts;
    ptr<Probe> held(new Probe(counts));
    Probe* raw = held.get();

    ptr<Probe>& alias = held;
    // Self-assignment with a single holder: releasing first would take the count from 1 to 0 and
    // free the object before it was held again.
    held = alias;
    EXPECT_EQ(raw->GetReferenceCount(), 1);
    held = raw;
    EXPECT_EQ(raw->GetReferenceCount(), 1);
    EXPECT_EQ(counts.frees, 0);

    Counts otherCounts;
    held = new Probe(otherCounts);
    EXPECT_EQ(counts.frees, 1);
    EXPECT_EQ(otherCounts.frees, 0);
    held.Release();
    EXPECT_EQ(otherCounts.frees, 1);
    EXPECT_FALSE(held);
}

TEST(PtrTest, NullPointersTouchNothing)
{
    ptr<Probe> empty;
    ptr<Probe> copy = empty;
    copy.Release();
    empty = copy;
    EXPECT_TRUE(empty == nullptr);
    EXPECT_EQ(empty.get(), nullptr);
    EXPECT_FALSE(empty.DynamicCast<Object>());
}

TEST(PtrTest, FromRawOwnsAnObjectInFlight)
{
    Counts counts;
    Probe* thrown = new Probe(counts);
    // The temporary ptr dies at the end of this statement, taking the count from 0 to 1 and back,
    // which frees the probe.
    ptr<Probe>::FromRaw(thrown);
    EXPECT_EQ(counts.frees, 1);
}

TEST(PtrTest, DynamicCastAddsAReferenceOnlyForTheRightType)
{
    Counts counts;
    ptr<Object> object(new Probe(counts));

    ptr<OtherProbe> wrong = object.DynamicCast<OtherProbe>();
    EXPECT_FALSE(wrong);
    // A failed cast gives null and leaves the count at 1; the successful one below raises it to 2.
    EXPECT_EQ(object->GetReferenceCount(), 1);

    ptr<Probe> right = object.DynamicCast<Probe>();
    EXPECT_EQ(right.get(), object.get());
    EXPECT_EQ(object->GetReferenceCount(), 2);

    ptr<Object> upcast = right;
    EXPECT_TRUE(upcast == right);
    EXPECT_EQ(object->GetReferenceCount(), 3);
}

TEST(PtrTest, MovedPointerHandsItsReferenceOver)
{
    Counts counts;
    ptr<Probe> source(new Probe(counts));
    ptr<Probe> target = std::move(source);
    EXPECT_FALSE(source);
    EXPECT_EQ(target->GetReferenceCount(), 1);
    ptr<Probe>& same = target;
    target = std::move(same);
    EXPECT_EQ(target->GetReferenceCount(), 1) << "moving onto itself keeps the object";
}

TEST(HandlerTest, CallDelegateFiresItsCopyOfTheCallable)
{
    int calls = 0;
    // The handler keeps its own copy of the lambda, but the capture is by reference, so both calls
    // land in the same counter.
    auto count = [&calls] { ++calls; };
    ptr<Corvane::Handler> handler = new Corvane::Handler::CallDelegate<decltype(count)>(count);
    handler->Fire();
    handler->Fire();
    EXPECT_EQ(calls, 2);
}
} // namespace
