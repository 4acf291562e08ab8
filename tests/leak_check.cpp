// A program with one passing case that leaks an object of ours: the leak
// check (leak_check.cmake) runs it and wants the leak reported and the exit
// status not 0, so the suppressions of tests/test_main.cpp, which every test
// program links, never let a leak of our own code pass.

#include <QGuiApplication>

#include <gtest/gtest.h>

namespace leak_check {

namespace {

struct LeakedOnPurpose {
    int payload[16] = {};
};

// Kept where the optimiser cannot drop the allocation, then forgotten.
LeakedOnPurpose* volatile lastLeaked = nullptr;

TEST(LeakCheck, AnObjectOfOursLeftAllocatedIsReported)
{
    int argc = 1;
    char name[] = "leak_check";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    lastLeaked = new LeakedOnPurpose;
    lastLeaked = nullptr;
    SUCCEED();
}

} // namespace

} // namespace leak_check
