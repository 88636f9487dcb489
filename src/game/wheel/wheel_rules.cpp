/*
 * Holds the wheel's arithmetic and path rules apart from tiles and touches. `WheelPath` keeps the
 * letters of one drag and reports what each entered letter did; the free functions compute
 * positions, compare words and keep no state of their own.
 */
#include "game/wheel/wheel_rules.h"

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"
#include "engine/base/strings.h"

namespace zilun {

Vec3 WheelSlotPosition(int slot, int count, Vec2 wheelSize, float itemWidth) {
    if (count <= 0) return Vec3(0);
    // A 10 by 8 wheel with tiles 1 wide gives 8 * 0.5 * 0.9 - 0.5 = 3.1; slot 1 of 4 is then at
    // (0, 3.1).
    const float radius = std::min(wheelSize.x, wheelSize.y) * 0.5f * 0.9f - itemWidth * 0.5f;
    const float angle = static_cast<float>(slot) * 6.2831855f / static_cast<float>(count);
    return {radius * std::cos(angle), radius * std::sin(angle), 0};
}

int IndexOfAnswer(std::string_view word, const std::vector<std::string>& answers) {
    if (word.empty()) return -1;
    const std::string wanted = ToLower(word);
    for (std::size_t i = 0; i < answers.size(); ++i) {
        if (ToLower(answers[i]) == wanted) return static_cast<int>(i);
    }
    return -1;
}

float RandomLetterTilt() {
    // Draws of 0, 50 and 99 give -30, 0 and 29.4 degrees.
    return static_cast<float>(Random::main().Range(0, 100)) * 60 / 100 - 30;
}

void WheelPath::Clear() {
    letters_.clear();
    last_ = -1;
    undone_ = -1;
}

void WheelPath::Start(int letter) {
    Clear();
    if (letter >= 0) letters_.push_back(letter);
    last_ = letter;
}

WheelPath::Step WheelPath::Enter(int letter, int letterCount) {
    if (letter < 0 || letter == last_) return Step::None;
    // Recorded even when the letter is refused, so resting on that tile reports `None` from then
    // on.
    last_ = letter;
    const std::size_t n = letters_.size();
    // Tested before the limit, so a full path can still be shortened: with three letters, 0, 1, 2
    // followed by 1 becomes 0, 1.
    if (n >= 2 && letters_[n - 2] == letter) {
        undone_ = letters_.back();
        letters_.pop_back();
        return Step::Undone;
    }
    if (static_cast<int>(n) >= letterCount) return Step::Refused;
    letters_.push_back(letter);
    return Step::Added;
}

bool WheelPath::Holds(int letter) const {
    return std::find(letters_.begin(), letters_.end(), letter) != letters_.end();
}

namespace {

// The comparisons are strict: boxes exactly `gap` apart do not overlap, which lets a box moved to
// that distance count as clear.
bool Overlaps(const Rect& a, const Rect& b, float gap) {
    return a.x < b.x + b.width + gap && b.x < a.x + a.width + gap && a.y < b.y + b.height + gap &&
           b.y < a.y + a.height + gap;
}

bool ClearOfAll(const Rect& box, const std::vector<Rect>& bars, float gap) {
    for (const Rect& bar : bars) {
        if (Overlaps(box, bar, gap)) return false;
    }
    return true;
}

}  // namespace

Vec2 ShiftClearOf(Rect box, const std::vector<Rect>& bars, float gap, const Rect& area) {
    // Over a wheel as tall as the screen, the box would stand above the screen's top.
    const float down = std::min(0.0f, area.y + area.height - gap - (box.y + box.height));
    box.y += down;
    if (ClearOfAll(box, bars, gap)) return {0, down};
    // The area's left and right edges, held in x and y.
    const Vec2 across(area.x, area.x + area.width);
    std::vector<float> sideways;
    for (const Rect& bar : bars) {
        sideways.push_back(bar.x - gap - (box.x + box.width));  // to its left
        sideways.push_back(bar.x + bar.width + gap - box.x);    // to its right
    }
    // Smallest move first. A box from 40 to 60 and a bar from 50 to 80 with gap 2 give -12 and 42,
    // so -12 is tried first.
    std::sort(sideways.begin(), sideways.end(),
              [](float a, float b) { return std::abs(a) < std::abs(b); });
    for (float dx : sideways) {
        Rect moved = box;
        moved.x += dx;
        if (moved.x < across.x || moved.x + moved.width > across.y) continue;
        if (ClearOfAll(moved, bars, gap)) return {dx, down};
    }
    // No room beside them: under the lowest bar that the box meets.
    float top = box.y + box.height;
    for (const Rect& bar : bars) {
        if (Overlaps(box, bar, gap)) top = std::min(top, bar.y - gap);
    }
    return {0, down + top - (box.y + box.height)};
}

Vec2 BesideDisc(Vec2 corner, float discDiameter, float buttonDiameter, float gap) {
    // The distance between the two centres; dividing by the square root of 2 offsets the
    // diagonal's length. Diameters 8 and 2 with gap 0.5 give 5.5, about 3.89 along each axis.
    const float reach = (discDiameter + buttonDiameter) * 0.5f + gap;
    return corner * (reach / std::sqrt(2.0f));
}

}  // namespace zilun
