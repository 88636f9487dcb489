/*
 * Sizing, row colour, date and visibility helpers for screens, with no state kept between calls.
 * CoverCanvas builds on CanvasSize, and both row helpers build on one private width sum, so a
 * change to how gaps are counted reaches the scrolled rows and the shrunken ones alike. The row
 * helpers read the widths as they stand, so items must have their final size first.
 */
#include "screens/common/screen_kit.h"

#include <algorithm>
#include <array>
#include <chrono>

#include <fmt/format.h>

#include "engine/base/clock.h"
#include "engine/scene/object.h"
#include "engine/system/screen.h"
#include "framework/app/settings/common.h"
#include "framework/ui/view/app_links.h"
#include "framework/ui/widgets/ui_text.h"

namespace zilun::screen_kit {

const std::string& CellBgKey(int index) {
    static const std::array<std::string, 3> keys = {"IMAGE_CELL_BG_BLUE", "IMAGE_CELL_BG_ORINGE",
                                                    "IMAGE_CELL_BG_YELLOW"};
    // The second modulo keeps negative indices in range: -1 % 3 is -1 in C++, then -1 + 3 gives 2,
    // the last key.
    return keys[static_cast<size_t>(((index % 3) + 3) % 3)];
}

Vec2 CanvasSize() {
    const Vec2 size = app_links::CanvasSize();
    if (size.x > 0 && size.y > 0) return size;
    const Object* canvas = app_links::MainCanvas();
    return canvas ? canvas->transform().size() : Vec2(0);
}

void CoverCanvas(Transform& backdrop) {
    const Vec2 canvas = CanvasSize();
    const Vec2 size = backdrop.size();
    // A zero size gives no usable ratio, so the backdrop then keeps its scale and place.
    if (size.x <= 0 || size.y <= 0 || canvas.x <= 0 || canvas.y <= 0) return;
    const float s = Common::GetMaxFitScale(size.x, size.y, canvas.x, canvas.y);
    backdrop.scale = Vec2(s);
    const Screen& screen = Screen::main();
    // The centre in whole pixels, as the other screens place theirs.
    const int halfWidth = screen.width() / 2;
    const int halfHeight = screen.height() / 2;
    backdrop.SetWorldPosition(
        Vec3(static_cast<float>(halfWidth), static_cast<float>(halfHeight), 0));
}

void FitBarToTitle(Object* bar, const UIText* title) {
    if (!bar || !title) return;
    const int fontSize = title->fontSize();
    // A text 200 wide at font size 40 gives a bar of 240, which leaves 20 on each side if the
    // title is centred.
    const float w =
        static_cast<float>(fontSize + Common::GetStringLength(title->text(), "Arial", fontSize));
    bar->transform().SetWidth(w);
}

std::string GetDateString() {
    using namespace std::chrono;
    // The clock's value is already local, so it is cut to whole days with no zone conversion.
    const sys_days day = floor<days>(sys_time<milliseconds>(Clock::main().localTime()));
    const year_month_day ymd(day);
    return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(ymd.year()),
                       static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
}

namespace {

float RowItemsWidth(const Object& row, float gap) {
    float total = 0;
    int count = 0;
    for (const Object* child : row.children()) {
        // Hidden items take no room and add no gap.
        if (!child->isActive()) continue;
        total += child->transform().width();
        ++count;
    }
    // The row's layout keeps a gap before the first item and after the last one too.
    if (count > 0) total += gap * static_cast<float>(count + 1);
    return total;
}

}  // namespace

void WidenRowToItems(Object& row, float gap, float windowWidth) {
    row.transform().SetWidth(std::max(RowItemsWidth(row, gap), windowWidth));
}

void FitRowToWidth(Object& row, float gap) {
    const float total = RowItemsWidth(row, gap);
    const float width = row.transform().width();
    // Items totalling 400 in a row 300 wide give 0.75. A row that fits goes back to 1, which
    // undoes an earlier shrink.
    row.transform().scale = Vec2(total > width && total > 0 ? width / total : 1.0f);
}

void Show(Object* object, bool isShow) {
    if (object) object->SetActive(isShow);
}

}  // namespace zilun::screen_kit
