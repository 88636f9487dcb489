#pragma once

#include <string>

#include "engine/base/math.h"

namespace zilun {

class Object;
class Transform;
class UIText;

/// Helpers that the screen views share.
namespace screen_kit {

/// The row backgrounds of every list, by item index: blue, orange, yellow.
const std::string& CellBgKey(int index);

/// The canvas size in canvas units: the scene root's, or the main canvas's own rectangle when the
/// scene root has no scaler to measure.
Vec2 CanvasSize();

/// Scales a backdrop uniformly so that it covers the canvas, and centres it on the screen.
void CoverCanvas(Transform& backdrop);

/// Makes a title plaque as wide as its title plus one font size, so the title keeps a margin.
void FitBarToTitle(Object* bar, const UIText* title);

/// The local date, "yyyy-MM-dd".
std::string GetDateString();

/// Shrinks a row of tabs uniformly when its items and the gaps between them are wider than it.
void FitRowToWidth(Object& row, float gap);

/// Widens a row of tabs in a scrolled window to hold all its items, and at least the window.
void WidenRowToItems(Object& row, float gap, float windowWidth);

/// Shows or hides the object of a component or an object, when there is one.
void Show(Object* object, bool isShow);

}  // namespace screen_kit
}  // namespace zilun
