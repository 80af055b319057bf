/*
 * Checks which dispatch numbers a MemberTable gives when some members have a fixed number and
 * others do not. Each Board member returns its own name, so the test can look a member up by name,
 * call it by the number found, and see from the returned text whether the right one answered.
 */
#include "automation/MemberTable.h"

#include <gtest/gtest.h>

#include <set>

using namespace automation;

namespace {

// Declared early because the lambda in answersWith takes a Board reference before the class is
// defined.
class Board;

// Each member answers with its own name, so a number that reaches the wrong
// member shows.
auto answersWith(const char *name) {
    // Only the pointer is captured, so name must outlive the table; the string literals passed
    // below do.
    return [name](Board &) { return QString::fromLatin1(name); };
}

// Fixed numbers (9, 5, 1, 2) declared where the position in the table gives
// another number, mixed with members numbered automatically before and after.
class Board final : public Scriptable<Board> {
public:
    static const MemberTable<Board> &members() {
        static const auto table = MemberTable<Board>("Board")
                                      .property("Frame", answersWith("Frame"))
                                      .method("Play", answersWith("Play"))
                                      .id(9)
                                      .method("Stop", answersWith("Stop"))
                                      .property("Speed", answersWith("Speed"))
                                      .id(5)
                                      .property("Loop", answersWith("Loop"))
                                      .id(1)
                                      .property("Visible", answersWith("Visible"))
                                      .id(2)
                                      .property("Count", answersWith("Count"))
                                      .property("Width", answersWith("Width"))
                                      .property("Height", answersWith("Height"))
                                      .property("Depth", answersWith("Depth"));
        return table;
    }
};

TEST(MemberNumbering, ExplicitNumbersWinAndAutomaticOnesPassThemOver) {
    auto board = makeRef<Board>();
    // The fixed numbers 9, 5, 1 and 2 are set aside first, even for members declared later. The
    // others take the lowest free number in declaration order: Frame 3, Stop 4, then Count 6
    // because 5 is taken, Width 7, Height 8, and Depth 10 because 9 is taken.
    const struct {
        const char *name;
        int dispId;
    } expected[] = {
        {"Frame", 3},   {"Play", 9},  {"Stop", 4},  {"Speed", 5},  {"Loop", 1},
        {"Visible", 2}, {"Count", 6}, {"Width", 7}, {"Height", 8}, {"Depth", 10},
    };
    std::set<int> seen;
    for (const auto &member : expected) {
        SCOPED_TRACE(member.name);
        EXPECT_EQ(board->dispatchIdOf(QString::fromLatin1(member.name)), member.dispId);
        EXPECT_EQ(board->invokeById(member.dispId, InvokeKind::Get, {}).toString().toStdString(),
                  member.name);
        EXPECT_EQ(board->get(QString::fromLatin1(member.name).toUpper()).toString().toStdString(),
                  member.name);
        seen.insert(member.dispId);
    }
    // The set drops duplicates, so equal sizes mean that no two members share a number.
    EXPECT_EQ(seen.size(), std::size(expected));
    EXPECT_EQ(board->dispatchIdOf("Rewind"), kDispIdUnknown);
}

} // namespace
