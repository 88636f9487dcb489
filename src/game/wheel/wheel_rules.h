#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace zilun {

/// The centre of slot `slot` of `count` slots on a wheel of `wheelSize`, whose letters are
/// `itemWidth` wide: slot 0 at the right, the others counter-clockwise, each letter just inside
/// nine tenths of the wheel's smaller side.
Vec3 WheelSlotPosition(int slot, int count, Vec2 wheelSize, float itemWidth);

/// How far `box` must move to stay `gap` inside the top of `area` and to overlap none of `bars`
/// by less than `gap`: down below the area's top first, then sideways, as little as will do,
/// while it stays within the area's width; else down, under the bars it would meet. Nothing
/// when it is clear already.
Vec2 ShiftClearOf(Rect box, const std::vector<Rect>& bars, float gap, const Rect& area);

/// Where a round button of `buttonDiameter` sits beside a disc of `discDiameter`, on the
/// diagonal towards corner (`corner.x`, `corner.y`) of the disc's square (each ±1), with `gap`
/// between button and rim, from the disc's centre.
Vec2 BesideDisc(Vec2 corner, float discDiameter, float buttonDiameter, float gap);

/// The first answer that equals `word` regardless of letter case, or -1. An empty word is wrong.
int IndexOfAnswer(std::string_view word, const std::vector<std::string>& answers);

/// A letter's resting tilt, in degrees: one of −30 … 29.4 in steps of 0.6, drawn at random.
float RandomLetterTilt();

/// The letters crossed since the finger went down, in order, as letter indices.
///
/// Crossing a letter appends it, even one already in the path; entering the letter before the last
/// one takes the last one back; the path never holds more entries than the wheel has letters.
class WheelPath {
public:
    /// What one entered letter did to the path.
    enum class Step {
        None,     ///< The finger is still on the last letter.
        Added,    ///< The letter was appended.
        Undone,   ///< The last letter was taken back; `undone()` names it.
        Refused,  ///< The path is full.
    };

    void Clear();
    /// Starts the path at `letter`, or empty for -1.
    void Start(int letter);
    Step Enter(int letter, int letterCount);

    const std::vector<int>& letters() const { return letters_; }
    bool empty() const { return letters_.empty(); }
    int undone() const { return undone_; }
    bool Holds(int letter) const;

private:
    std::vector<int> letters_;
    int last_ = -1;  ///< The letter that the finger last entered.
    int undone_ = -1;
};

}  // namespace zilun
