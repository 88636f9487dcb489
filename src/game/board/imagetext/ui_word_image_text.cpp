/*
 * Runs the board that shows a picture, a first part or a poem line and tracks which answers are
 * found. UpdateItem sets up a level: it fills `listAnswerInfo`, and for a poem also
 * `listIndexAnswer`, then builds the answer's row, writes the text and lays everything out.
 * OnRightAnswer, OnTips and OnAddWord later mark entries as finished and end in ShowFound, which
 * acts once all of them are. A non-empty `listIndexAnswer` is what marks a poem line, and its
 * entries run parallel to `listAnswerInfo`, so the two lists must be changed together.
 */
#include "game/board/imagetext/ui_word_image_text.h"

#include <algorithm>

#include "content/levels/answer/game_answer.h"
#include "content/levels/parse/game_level_parse.h"
#include "content/levels/parse/game_level_parse_base.h"
#include "content/levels/place/level_manager.h"
#include "engine/base/log.h"
#include "engine/base/utf8.h"
#include "engine/canvas/image.h"
#include "engine/template/schema.h"
#include "framework/app/caches/image_res.h"
#include "framework/app/caches/texture_cache.h"
#include "framework/app/settings/common.h"
#include "framework/app/texture/texture_util.h"
#include "framework/app/util/util.h"
#include "framework/layout/layouts/lay_out_relation.h"
#include "framework/ui/widgets/ui_image.h"
#include "framework/ui/widgets/ui_text.h"
#include "game/board/answer/ui_word_list.h"
#include "game/board/imagetext/poem_blanks.h"
#include "game/cells/ui_cell_word.h"

namespace zilun {

ZILUN_COMPONENT(UIWordImageText, UIWordContentBase) {
    schema.Field("imageBg", &UIWordImageText::imageBg);
    schema.Field("imagePic", &UIWordImageText::imagePic);
    schema.Field("imagePicBoard", &UIWordImageText::imagePicBoard);
    schema.Field("imageBar", &UIWordImageText::imageBar);
    schema.Field("textTitle", &UIWordImageText::textTitle);
    schema.Field("objText", &UIWordImageText::objText);
    schema.Field("textLine0", &UIWordImageText::textLine0);
    schema.Field("textXieHouYu", &UIWordImageText::textXieHouYu);
    schema.Field("objAnswer", &UIWordImageText::objAnswer);
    schema.Field("uiCellWordPrefab", &UIWordImageText::uiCellWordPrefab);
    schema.Field("cellSpace", &UIWordImageText::cellSpace);
    schema.Field("answerBand", &UIWordImageText::answerBand);
}

namespace {

// An empty text counts as blank too, since the search then finds nothing. Only ASCII white space
// is recognised.
bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

// `head` is the part that is shown and `end` the part to be found; if either is blank the level is
// not treated as a two-part one.
bool HasTwoParts(const WordItemInfo& level) { return !IsBlank(level.head) && !IsBlank(level.end); }

}  // namespace

void UIWordImageText::OnCreate() {
    // The bar belongs to two-part picture levels only, and UpdateWord turns it on for them.
    SetActive(imageBar.get(), false);
    if (const WordItemInfoPtr level = Level()) ShowPartsFor(*level);
    const ColorConfig& colors = ColorConfig::main();
    if (textLine0) textLine0->SetColor(colors.GetColor("GameText"));
    if (textXieHouYu) textXieHouYu->SetColor(colors.GetColor("GameText", Color::White()));
}

// An item given to this board goes before the parser's current level. The result can still be
// null.
WordItemInfoPtr UIWordImageText::Level() const {
    if (auto own = std::dynamic_pointer_cast<WordItemInfo>(infoItem)) return own;
    return GameLevelParse::main().GetItemInfo();
}

// Only the first entry of the poem's content is used. Without a level or a poem the line is empty,
// which leads to no positions and so to no blanks.
std::string UIWordImageText::PoemLine() const {
    const WordItemInfoPtr level = Level();
    if (!level || level->listPoemContent.empty() || !level->listPoemContent.front()) return {};
    return level->listPoemContent.front()->content;
}

void UIWordImageText::ShowPartsFor(const WordItemInfo& level) const {
    const bool isText = level.gameType == "Text";
    SetActive(objText.get(), isText);
    SetActive(imagePic.get(), !isText);
    SetActive(imagePicBoard.get(), !isText);
}

void UIWordImageText::LayOut() {
    UIView::LayOut();
    // The picture and the text keep the card's lower band for the answer's row, and take the whole
    // card, as evenly inset as at the top, when there is none.
    const bool hasRow = objAnswer && objAnswer->isActive();
    // The mount is stretched over its parent below, so it is the parent that has to make room for
    // the row.
    Object* picArea = imagePicBoard ? imagePicBoard->object().parent() : nullptr;
    for (Object* area : {objText.get(), picArea}) {
        // When the mount hangs directly from this board, the parent is the board itself, whose own
        // rectangle must stay as it is.
        if (!area || area == &object()) continue;
        Transform& rect = area->transform();
        const Vec2 max = rect.offsetMax();
        // Only the bottom edge moves. The top offset is measured downwards as a negative number,
        // so its negation is the same inset at the bottom: a top offset of -24 gives a bottom
        // offset of 24, against `answerBand` when there is a row.
        rect.SetOffsets({rect.offsetMin().x, hasRow ? answerBand : -max.y}, max);
    }
    if (Image* frame = imagePicBoard.get()) {
        Transform& rect = frame->transform();
        // The frame is stretched afresh in each pass because HugPicture shrinks whatever it is
        // given; otherwise a new picture would be fitted into the shape of the last one.
        rect.anchorMin = Vec2(0);
        rect.anchorMax = Vec2(1);
        rect.SetOffsets(Vec2(16), Vec2(-16));
        HugPicture(rect);
    }
    // An idiom's picture that scales to its frame takes half of it.
    if (RawImage* pic = imagePic.get(); pic && Common::appKeyName() == "Idiom") {
        if (auto* scale = pic->object().Get<LayOutScale>()) {
            scale->ratio = 0.5f;
            scale->LayOut();
        }
    }
    if (UICellWord* row = uiAnswerRow.get(); row && objAnswer) {
        // The cells are fitted to the size of `objAnswer`, so this has to follow the general
        // layout above, and the row lays itself out only once its cells have their size.
        const Vec2 area = objAnswer->transform().size();
        row->transform().SetSize(area);
        FitCellsToRows({uiAnswerRow}, area.x, area.y, cellSpace);
        row->LayOut();
    }
}

// Shrinks the frame around its centre until the picture inside has the texture's aspect. A frame
// of 600 by 400 with a margin of 20 leaves 560 by 360; a square texture then gets 360 by 360, the
// frame becomes 400 by 400, and 100 is taken off at the left and at the right.
void UIWordImageText::HugPicture(Transform& frame) const {
    // The mount keeps the picture's shape, so that no wide band of empty paper flanks it.
    const RawImage* pic = imagePic.get();
    if (!pic || !pic->texture || !pic->object().isActive()) return;
    const Vec2 room = frame.size();
    // The left inset stands for all four sides, so the picture is expected to sit evenly inset in
    // its frame.
    const float margin = pic->transform().offsetMin().x;
    const Vec2 texture(pic->texture->size());
    // Keeps the aspect from dividing by zero and the inner size from turning negative; the frame
    // then stays fully stretched.
    if (texture.x <= 0 || texture.y <= 0 || room.x <= 2 * margin || room.y <= 2 * margin) return;
    const float aspect = texture.x / texture.y;
    const Vec2 inner = room - Vec2(2 * margin);
    // The width is bounded by the room across and by the width that the full height would allow,
    // so the height w / aspect fits as well.
    const float w = std::min(inner.x, inner.y * aspect);
    const Vec2 size(w + 2 * margin, w / aspect + 2 * margin);
    const Vec2 inset = (room - size) * 0.5f;
    frame.SetOffsets(frame.offsetMin() + inset, frame.offsetMax() - inset);
}

void UIWordImageText::UpdateItem() {
    // Old answers go first, because isPoemLine and CheckAllAnswerFinish judge by these lists alone
    // and would otherwise still speak for the previous level.
    listAnswerInfo.clear();
    listIndexAnswer.clear();
    if (UICellWord* row = uiAnswerRow.get()) row->object().Destroy();
    uiAnswerRow = nullptr;
    const WordItemInfoPtr level = Level();
    if (!level) {
        LOG_WARNING("UIWordImageText: there is no level to show");
        // With both lists empty and no row, the board cannot report a win.
        SetActive(objAnswer.get(), false);
        UpdateWord();
        return;
    }
    ShowPartsFor(*level);

    if (level->gameType == "Text") {
        if (Common::appKeyName() == "Poem") {
            const std::string line = PoemLine();
            // Punctuation is never blanked. For "ab,cd" the positions are 0, 1, 3 and 4, so the
            // drawn entries 1 and 2 mean the characters at 1 and 3, "b" and "c".
            const std::vector<int> positions = GameLevelParse::IndexListNotPunctuation(line);
            const int count = static_cast<int>(positions.size());
            // Never more blanks than the line has characters to blank.
            const int k = std::min(PoemBlankCount(LevelManager::main().gameLevel()), count);
            listIndexAnswer = Util::RandomIndex(count, k);
            // SplitAroundBlanks needs ascending positions, and the order also ties entry i of
            // `listAnswerInfo` to the i-th gap in the line.
            ListSorter::EbullitionSort(listIndexAnswer);
            const std::vector<std::string> characters = utf8::Characters(line);
            for (int i : listIndexAnswer) {
                const int p = positions[static_cast<std::size_t>(i)];
                auto entry = std::make_shared<AnswerInfo>();
                entry->word = characters[static_cast<std::size_t>(p)];
                entry->index = p;
                LOG_DEBUG("listAnswerInfo add {}", entry->word);
                listAnswerInfo.push_back(std::move(entry));
            }
            if (listAnswerInfo.empty()) {
                LOG_WARNING("UIWordImageText: level {} has no poem line to blank", level->id);
            }
        }
        // Two parts win over a poem line: the drawn blanks are dropped, isPoemLine turns false,
        // and the whole second part becomes the one thing to find.
        if (HasTwoParts(*level)) {
            listIndexAnswer.clear();
            listAnswerInfo.clear();
            auto entry = std::make_shared<AnswerInfo>();
            entry->word = level->end;
            listAnswerInfo.push_back(std::move(entry));
        } else if (listAnswerInfo.empty()) {
            LOG_WARNING("UIWordImageText: text level {} has neither a poem line nor two parts",
                        level->id);
        }
    } else {
        const std::string answer = GameAnswer::main().GetGuankaAnswer(*level, false, 0);
        // Without an answer the list stays empty, so no row is built and the level does not count
        // as solved.
        if (IsBlank(answer)) {
            LOG_WARNING("UIWordImageText: level {} has no answer", level->id);
        } else {
            auto entry = std::make_shared<AnswerInfo>();
            entry->word = answer;
            listAnswerInfo.push_back(std::move(entry));
        }
        bool shown = false;
        if (RawImage* pic = imagePic.get()) {
            const TexturePtr texture = TextureCache::main().Load(level->pic);
            // A failed load leaves the old texture in place, which is why the picture is hidden
            // below rather than shown.
            if (texture) TextureUtil::UpdateRawImageTexture(*pic, texture, true);
            shown = texture != nullptr;
        }
        // A riddle or saying without a picture shows its words alone.
        if (!shown) {
            SetActive(imagePic.get(), false);
            SetActive(imagePicBoard.get(), false);
        }
    }
    // The order matters: LayOut asks whether the row's place is active, fits the row's cells and
    // shapes the frame to the new texture, so it comes last.
    BuildAnswerRow(*level);
    UpdateWord();
    LayOut();
}

void UIWordImageText::BuildAnswerRow(const WordItemInfo& level) {
    // A poem line shows its answers in its own gaps and needs no row. `listAnswer` is checked as
    // well because row 0 is spelled from its first entry.
    const bool wanted = !isPoemLine() && !listAnswerInfo.empty() && !level.listAnswer.empty();
    SetActive(objAnswer.get(), wanted);
    if (!wanted || !uiCellWordPrefab || !objAnswer) return;
    UICellWord& row = uiCellWordPrefab.Instantiate(objAnswer.get());
    // UpdateItem picks the answer by this index, so it has to be set before the call.
    row.index = 0;
    row.transform().scale = Vec2(1);
    row.UpdateItem(false);
    uiAnswerRow = &row;
}

// Writes the text in its unanswered form. Text levels use the main line and two-part picture
// levels the bar's line; for a plain picture or no level there is no target and nothing is
// written.
void UIWordImageText::UpdateWord() {
    const WordItemInfoPtr level = Level();
    UIText* target = nullptr;
    if (level && level->gameType == "Text") {
        target = textLine0.get();
    } else if (level && HasTwoParts(*level)) {
        SetActive(objText.get(), false);
        SetActive(imageBar.get(), true);
        target = textXieHouYu.get();
    }
    if (target)
        target->SetText(SeparateBlanks(GetDisplayText(false, false, 0, ""), STR_UNKNOWN_WORD));
}

std::vector<std::string> UIWordImageText::GetSplitStringByAnswerIndex(
    const std::vector<int>& listIndex, const std::vector<int>& listIndexGuanka) {
    std::vector<int> blanks;
    for (int i : listIndex) {
        // Entries outside the position list are dropped, and the order is kept. For "ab,cd",
        // entries 1 and 2 become positions 1 and 3 and give the parts "a", "," and "d".
        if (i >= 0 && i < static_cast<int>(listIndexGuanka.size())) {
            blanks.push_back(listIndexGuanka[static_cast<std::size_t>(i)]);
        }
    }
    return SplitAroundBlanks(PoemLine(), blanks);
}

// This is more than a getter: with `isAnswr` it marks blank `indexAnswer` as filled and stores its
// coloured text, and GetFirstUnFillAnswer and CheckAllFill rely on that mark. An index such as -1
// that names no blank changes nothing.
std::string UIWordImageText::GetDisplayText(bool isAnswr, bool isSucces, int indexAnswer,
                                            const std::string& word) {
    const WordItemInfoPtr level = Level();
    // A two-part level shows its first part whatever the arguments are, so no entry is marked as
    // filled on this path.
    if (level && HasTwoParts(*level)) {
        std::string text = level->head;
        if (Common::appKeyName() == "Riddle") text += "\n(" + level->type + ")";
        return text;
    }
    if (listIndexAnswer.empty()) return {};
    const std::string line = PoemLine();
    const std::vector<std::string> parts =
        GetSplitStringByAnswerIndex(listIndexAnswer, GameLevelParse::IndexListNotPunctuation(line));
    std::vector<std::string> fills;
    // One fill for each gap, hence one fewer than there are parts.
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        AnswerInfo* entry = i < listAnswerInfo.size() ? listAnswerInfo[i].get() : nullptr;
        if (!isAnswr || !entry) {
            // Tested before `indexAnswer`, so that a finished blank shows its plain character and
            // is not coloured again.
            fills.emplace_back(STR_UNKNOWN_WORD);
        } else if (entry->isFinish) {
            fills.push_back(entry->word);
        } else if (static_cast<int>(i) == indexAnswer) {
            entry->isFillWord = true;
            LOG_DEBUG("GetDisplayText isFillWord  i={}", indexAnswer);
            const std::string& shown = isSucces ? entry->word : word;
            entry->wordFill = "<color=#FF0000FF>" + shown + "</color>";
            fills.push_back(entry->wordFill);
        } else {
            // An earlier try stays visible in its stored colour, while an untouched blank keeps
            // the placeholder.
            fills.push_back(entry->isFillWord ? entry->wordFill : STR_UNKNOWN_WORD);
        }
    }
    return JoinAroundBlanks(parts, fills);
}

void UIWordImageText::OnRightAnswer(int idx) {
    LOG_DEBUG("OnRightAnswer idx={} listAnswerInfo.Count={}", idx, listAnswerInfo.size());
    if (isPoemLine()) {
        // The wheel names one of the poem's lines; the one shown here fills all of its blanks.
        const WordItemInfoPtr level = Level();
        // Both sides are compared without punctuation, so a difference in commas or full stops
        // does not hide a match. Finding another line of the poem leaves this board as it is.
        const bool isLine = level && idx >= 0 && idx < static_cast<int>(level->listAnswer.size()) &&
                            GameLevelParseBase::FilterPunctuation(
                                level->listAnswer[static_cast<std::size_t>(idx)]) ==
                                GameLevelParseBase::FilterPunctuation(PoemLine());
        if (!isLine) return;
        for (const auto& entry : listAnswerInfo) entry->isFinish = true;
        // Outside a poem, `idx` counts entries of `listAnswerInfo` directly, and other values are
        // ignored.
        LOG_DEBUG("OnRightAnswer i={} isFinish", idx);
    } else if (idx >= 0 && idx < static_cast<int>(listAnswerInfo.size())) {
        listAnswerInfo[static_cast<std::size_t>(idx)]->isFinish = true;
        LOG_DEBUG("OnRightAnswer i={} isFinish", idx);
    }
    ShowFound();
}

// Has to be called after the entries are marked. The index -1 matches no blank, so the finished
// line is redrawn with every character in plain colour.
void UIWordImageText::ShowFound() {
    if (!CheckAllAnswerFinish()) return;
    if (isPoemLine()) ShowLine(GetDisplayText(true, true, -1, ""));
    if (UICellWord* row = uiAnswerRow.get()) row->SetStatus(UILetterItem::Status::UNLOCK);
}

bool UIWordImageText::CheckAllAnswerFinish() {
    // Nothing to find is no win.
    if (listAnswerInfo.empty()) return false;
    return std::all_of(listAnswerInfo.begin(), listAnswerInfo.end(),
                       [](const auto& entry) { return entry->isFinish; });
}

// Tells only that each blank has been given something, right or wrong; being solved is
// CheckAllAnswerFinish's matter.
bool UIWordImageText::CheckAllFill() {
    if (listAnswerInfo.empty()) return false;
    return std::all_of(listAnswerInfo.begin(), listAnswerInfo.end(),
                       [](const auto& entry) { return entry->isFillWord; });
}

// Gives the size of the list, not -1, when every entry is finished, so callers compare with the
// size before they index. GetFirstUnFillAnswer does the same.
int UIWordImageText::GetFirstUnFinishAnswer() const {
    const auto it = std::find_if(listAnswerInfo.begin(), listAnswerInfo.end(),
                                 [](const auto& entry) { return !entry->isFinish; });
    return static_cast<int>(it - listAnswerInfo.begin());
}

int UIWordImageText::GetFirstUnFillAnswer() const {
    const auto it = std::find_if(listAnswerInfo.begin(), listAnswerInfo.end(),
                                 [](const auto& entry) { return !entry->isFillWord; });
    return static_cast<int>(it - listAnswerInfo.begin());
}

void UIWordImageText::OnTips() {
    const int i = GetFirstUnFinishAnswer();
    if (i >= static_cast<int>(listAnswerInfo.size())) return;
    // The line is drawn before the entry is finished, since a finished blank would come out plain
    // instead of red. If this was the last one, ShowFound redraws the line plain at once.
    ShowLine(GetDisplayText(true, true, i, ""));
    listAnswerInfo[static_cast<std::size_t>(i)]->isFinish = true;
    ShowFound();
}

// A word is looked up among all entries, so blanks can be solved in any order. A word that fits
// none is shown in red in the first blank not yet filled: with blanks "b" and "c" in "ab,cd",
// adding "c" and then "x" puts "x" in the place of "b". Once every blank is filled, a wrong word
// changes nothing.
void UIWordImageText::OnAddWord(const std::string& word) {
    for (std::size_t k = 0; k < listAnswerInfo.size(); ++k) {
        if (listAnswerInfo[k]->word != word) continue;
        LOG_DEBUG("GetDisplayText ok index ={}", k);
        ShowLine(GetDisplayText(true, true, static_cast<int>(k), ""));
        listAnswerInfo[k]->isFinish = true;
        ShowFound();
        return;
    }
    const int k = GetFirstUnFillAnswer();
    LOG_DEBUG("GetDisplayText error index={}", k);
    if (k < static_cast<int>(listAnswerInfo.size())) ShowLine(GetDisplayText(true, false, k, word));
}

void UIWordImageText::ShowLine(const std::string& text) const {
    if (textLine0) textLine0->SetText(SeparateBlanks(text, STR_UNKNOWN_WORD));
}

// Writes the text as it is; unlike ShowLine it puts no narrow space between neighbouring blanks.
void UIWordImageText::UpdateGameWordString(const std::string& str) const {
    if (textLine0) textLine0->SetText(str);
}

// Acts on the title; the main line gets its colour in OnCreate.
void UIWordImageText::SetWordColor(Color color) const {
    if (textTitle) textTitle->SetColor(color);
}

void UIWordImageText::SetFontSize(int size) const {
    if (textTitle) textTitle->SetFontSize(size);
}

}  // namespace zilun
