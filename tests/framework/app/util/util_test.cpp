/*
 * Checks the text, sorting and combinatorics helpers with plain values, without starting the
 * engine. The expected results fix the order of the output as well as its content.
 */
#include "framework/app/util/util.h"

#include <gtest/gtest.h>

namespace zilun {
namespace {

TEST(Util, DigestsTextAsThirtyTwoHexDigits) {
    EXPECT_EQ(MD5::GetMD5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(MD5::GetMD5("字轮"), "294b7dc27460d3aaa686b1c50c98d7e4");
}

TEST(Util, SortsStablyAndStopsEarly) {
    std::vector<int> values{3, 1, 2, 1};
    ListSorter::EbullitionSort(values);
    EXPECT_EQ(values, (std::vector<int>{1, 1, 2, 3}));
    std::vector<int> one{5};
    ListSorter::EbullitionSort(one);
    EXPECT_EQ(one, std::vector<int>{5});
    std::vector<int> none;
    ListSorter::EbullitionSort(none);
}

TEST(Util, EscapesTextAsSixteenBitUnits) {
    EXPECT_EQ(TextUtil::GetUnicode(" "), "\\u0020");
    EXPECT_EQ(TextUtil::GetUnicode("a~字"), "a~\\u5b57");
    // A character above U+FFFF becomes a surrogate pair: 1F600 less 10000 is F600, whose upper ten
    // bits give d83d and lower ten de00.
    EXPECT_EQ(TextUtil::GetUnicode("😀"), "\\ud83d\\ude00");
}

TEST(Util, ChoosesAndOrdersElements) {
    using PC = PermutationCombination<char>;
    const std::vector<char> abc{'a', 'b', 'c'};
    // The order matters here: the choice that leaves out the first element comes first.
    EXPECT_EQ(PC::GetCombination(abc, 2),
              (std::vector<std::vector<char>>{{'b', 'c'}, {'a', 'c'}, {'a', 'b'}}));
    EXPECT_TRUE(PC::GetCombination(abc, 4).empty());
    EXPECT_EQ(PC::GetPermutation(abc).size(), 6u);
    EXPECT_EQ(PC::GetPermutation(abc).front(), abc);
    // A start index below zero yields an empty list.
    EXPECT_TRUE(PC::GetPermutation(abc, -1, 2).empty());
    // Ordered picks of two out of three: 3 × 2 = 6.
    EXPECT_EQ(PC::GetPermutation(abc, 2).size(), 6u);
}

}  // namespace
}  // namespace zilun
