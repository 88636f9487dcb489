/*
 * Tests how text becomes placed lines: ParseColorTags turns a string into characters with colours,
 * BreakLines sets them into lines by their widths in Font, and GlyphAtlas keeps the rasterised
 * glyphs on pages. Expected widths are mostly measured from the font itself, so the checks do not
 * hang on one font's exact numbers. The plain tests share the singletons; the last test tears them
 * down and opens damaged fonts through the engine instead.
 */
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include "engine/base/clock.h"
#include "engine/base/error.h"
#include "engine/base/singleton.h"
#include "engine/base/utf8.h"
#include "engine/storage/files.h"
#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"
#include "support/engine_fixture.h"

namespace zilun {
namespace {

// Runs text through parsing and breaking and gives the lines back as UTF-8. It reads the placed
// glyphs, so a space left at a line's end appears in the result.
std::vector<std::string> Lines(std::string_view text, float fontSize, float width) {
    const auto lines =
        BreakLines(ParseColorTags(text), Color::Black(), {fontSize, FontStyle::Regular, width, 1});
    std::vector<std::string> result;
    for (const TextLine& line : lines) {
        std::u32string characters;
        for (const PlacedGlyph& glyph : line.glyphs) characters.push_back(glyph.character);
        result.push_back(utf8::Encode(characters));
    }
    return result;
}

TEST(Font, WidthsAreTheSumOfAdvancesAndScaleWithTheSize) {
    Font& font = Font::main();
    const float one = font.MeasureWidth("字", 100);
    EXPECT_GT(one, 80);
    EXPECT_LT(one, 120);
    // Holds only without kerning between the two; the next check holds only if widths are not
    // rounded to whole pixels.
    EXPECT_FLOAT_EQ(font.MeasureWidth("字轮", 100), one + font.MeasureWidth("轮", 100));
    EXPECT_FLOAT_EQ(font.MeasureWidth("字轮", 30), font.MeasureWidth("字轮", 300) / 10);
    EXPECT_LT(font.MeasureWidth("ill", 100), font.MeasureWidth("WWW", 100));
    EXPECT_GT(font.MeasureWidth("字轮", 100, FontStyle::Bold), 0);
    EXPECT_EQ(font.MeasureWidth("", 100), 0);
}

TEST(Font, ACharacterBeyondSixteenBitsIsOneAndAMissingOneDrawsTheFontsBox) {
    Font& font = Font::main();
    EXPECT_TRUE(font.HasGlyph(U'字'));
    EXPECT_FALSE(font.HasGlyph(U'\U0001F600'));
    const float emoji = font.MeasureWidth("\U0001F600", 100);
    EXPECT_GT(emoji, 0);
    // The emoji adds one advance; taken as two UTF-16 halves it would add two.
    EXPECT_FLOAT_EQ(font.MeasureWidth("a\U0001F600", 100), font.MeasureWidth("a", 100) + emoji);
    EXPECT_EQ(Lines("a\U0001F600b", 100, 1000), std::vector<std::string>{"a\U0001F600b"});
    const GlyphBitmap box = font.Rasterise(U'\U0001F600', 40, FontStyle::Regular);
    EXPECT_GT(box.size.x * box.size.y, 0);
}

TEST(Font, GlyphsAreRasterisedAtTheSizeAskedFor) {
    const AtlasGlyph& small = GlyphAtlas::main().Get(U'轮', 20, FontStyle::Regular);
    const AtlasGlyph& large = GlyphAtlas::main().Get(U'轮', 80, FontStyle::Regular);
    ASSERT_NE(small.page, nullptr);
    // 80 / 20 = 4; bitmaps of whole pixels need the slack.
    EXPECT_NEAR(float(large.size.y) / float(small.size.y), 4, 0.5f);
    // A space has nothing to draw and so no page, which a caller must expect.
    EXPECT_EQ(GlyphAtlas::main().Get(U' ', 40, FontStyle::Regular).page, nullptr);
}

// Every level brings characters of its own; the pages they fill must not pile up, nor may a frame
// lose the glyphs that it has drawn so far.
TEST(Font, AtlasPagesUsedLongestAgoMakeWayButAFrameKeepsWhatItDraws) {
    GlyphAtlas& atlas = GlyphAtlas::main();
    // Moves on by one for each new request, so that each asks for a glyph not yet in the atlas.
    char32_t next = U'一';
    const auto page = [&](char32_t character) {
        return atlas.Get(character, 200, FontStyle::Regular).page;  // four to a page
    };
    const char32_t first = next;
    const TexturePtr firstPage = page(next++);
    for (int frame = 0; frame < 3 * GlyphAtlas::kMostPages; ++frame) {
        // Pages are let go by the frame of their last use; without the advance the requests would
        // count as one frame and none could go.
        Clock::main().Advance(1 / 60.0f);
        // Four glyphs fill one page, so the loop asks for three times as many pages as are kept.
        for (int i = 0; i < 4; ++i) ASSERT_NE(page(next++), nullptr);
    }
    EXPECT_EQ(atlas.pageCount(), GlyphAtlas::kMostPages);
    EXPECT_NE(page(first), firstPage);  // rasterised again, on a page of its own

    // One frame that needs more pages than are kept gets them all.
    Clock::main().Advance(1 / 60.0f);
    const char32_t start = next;
    const TexturePtr startPage = page(next++);
    // Fills kMostPages + 2 further pages while the clock stands still, so none of them may be
    // dropped.
    for (int i = 0; i < 4 * (GlyphAtlas::kMostPages + 2); ++i) page(next++);
    EXPECT_GT(atlas.pageCount(), GlyphAtlas::kMostPages);
    EXPECT_EQ(page(start), startPage);
}

TEST(ColorTags, ColourTheirPartAndVanishFromTheShownText) {
    const auto characters =
        ParseColorTags("a<color=#FF000080>红<color=#00FF00>绿</color></color>b");
    ASSERT_EQ(characters.size(), 4u);
    EXPECT_FALSE(characters[0].color);
    // The fourth pair of digits is alpha: 0x80 is 128. The inner tag wins while it is open, and
    // after both have closed, b has no colour of its own.
    EXPECT_EQ(characters[1].color, Color::FromBytes(255, 0, 0, 128));
    EXPECT_EQ(characters[2].color, Color::FromBytes(0, 255, 0));
    EXPECT_FALSE(characters[3].color);

    const std::pair<const char*, const char*> cases[] = {
        {"<color=#C0392BFF>字</color>轮", "字轮"},
        {"<b>bold</b>", "<b>bold</b>"},                      // not ours: kept as text
        {"<color=#XYZ>x</color>", "<color=#XYZ>x</color>"},  // a broken colour is text too
        {"<color=#112233>open", "open"},
        {"2 < 3 > 1", "2 < 3 > 1"},
    };
    for (auto [text, shown] : cases) EXPECT_EQ(StripColorTags(text), shown) << text;
}

TEST(LineBreaking, ChineseWrapsBetweenCharactersButNoLineBeginsWithAClosingMark) {
    // Four characters fit a line; the closing marks must stay with the character before them.
    const float em = Font::main().MeasureWidth("字", 100);
    EXPECT_EQ(Lines("一二三四五六七八", 100, 4 * em + 1),
              (std::vector<std::string>{"一二三四", "五六七八"}));
    // Four characters fit in 4.2 em and the comma would be the fifth, opening the second line. So
    // 四 moves down with it, and the first line keeps three.
    const auto lines = Lines("一二三四，五六七。」八九", 100, 4.2f * em);
    for (const std::string& line : lines) {
        for (const char* mark : {"，", "。", "」"}) {
            EXPECT_FALSE(line.starts_with(mark)) << line;
        }
    }
    EXPECT_EQ(lines.front(), "一二三");
}

TEST(LineBreaking, EnglishBreaksBetweenWordsAndSplitsOnlyAWordTooLongForALine) {
    const float width = Font::main().MeasureWidth("hello world", 50) + 1;
    // The space stays at the end of the first line though the width leaves only 1 for it, as
    // trailing spaces are not measured.
    EXPECT_EQ(Lines("hello world again", 50, width),
              (std::vector<std::string>{"hello world ", "again"}));
    const auto split = Lines("incomprehensibilities", 50, width / 2);
    EXPECT_GT(split.size(), 1u);
    std::string joined;
    for (const auto& line : split) joined += line;
    // Split without loss and without a hyphen added.
    EXPECT_EQ(joined, "incomprehensibilities");
}

TEST(LineBreaking, NewlinesAlwaysBreakAndTrailingSpacesDoNotCountAsWidth) {
    EXPECT_EQ(Lines("上\n下", 100, 10000), (std::vector<std::string>{"上", "下"}));
    const auto lines = BreakLines(ParseColorTags("ab   "), Color::Black(),
                                  {100, FontStyle::Regular, std::nullopt, 1});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_FLOAT_EQ(lines[0].width, Font::main().MeasureWidth("ab", 100));
}

class DamagedFontTest : public EngineFixture {};

TEST_F(DamagedFontTest, AFontThatCannotGiveItsGlyphsIsRefusedNamingItsFile) {
    // The font the asset build put into an edition, so that the test runs on every machine.
    const std::optional<Bytes> whole =
        ReadFile(BuiltEdition("idiom") / "resources/Common/Font/GameFont-Regular.ttf");
    ASSERT_TRUE(whole) << "the built edition has its font";
    const std::string text(AsText(*whole));
    const Path file = resourceFolder() / "Common/Font/GameFont-Regular.ttf";
    TearDownSingletons();  // The tests above opened the system's copy, without stores.
    // The first opens, but its glyphs lie past the cut; the last is only short of its last bytes.
    for (const std::size_t kept : {text.size() / 2, std::size_t{4096}, text.size() - 64}) {
        // The engine is started afresh for each length, so that the font is opened again from the
        // file just written.
        WriteResource("Common/Font/GameFont-Regular.ttf", text.substr(0, kept));
        StartEngine();
        try {
            Font::main().MeasureWidth("字", 20);
            ADD_FAILURE() << "a font of " << kept << " bytes was taken";
        } catch (const Error& error) {
            EXPECT_NE(std::string_view(error.what()).find(file.string()), std::string::npos)
                << error.what();
        }
        StopEngine();
    }
    WriteResource("Common/Font/GameFont-Regular.ttf", text);
    StartEngine();
    // The whole file in the same place is taken, so the refusals came from the cuts.
    EXPECT_GT(Font::main().MeasureWidth("字", 20), 10);
}

}  // namespace
}  // namespace zilun
