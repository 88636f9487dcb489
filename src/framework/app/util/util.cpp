/*
 * Small helpers for hashing, random picks, sorting and escaping text, most of them stateless, and
 * a component that runs an action later through a coroutine.
 */
#include "framework/app/util/util.h"

#include <fmt/format.h>

#include "engine/base/bytes.h"
#include "engine/base/log.h"
#include "engine/base/utf8.h"
#include "engine/template/schema.h"
#include "framework/app/settings/common.h"

namespace zilun {

ZILUN_COMPONENT(DelayRun, Component) { schema.Handler("OnClick", &DelayRun::OnClick); }
ZILUN_COMPONENT(WorkFlow, Component) {}

std::string MD5::GetMD5(std::string_view msg) { return Md5Hex(AsBytes(msg)); }

std::vector<int> Util::RandomIndex(int size, int newsize) {
    return Common::RandomIndex(size, newsize);
}

void ListSorter::EbullitionSort(std::span<int> arr) {
    const std::size_t n = arr.size();
    // Pass k leaves the k largest values at the end, so the inner loop stops k short. Writing j +
    // k < n avoids an unsigned subtraction.
    for (std::size_t k = 1; k < n; ++k) {
        bool swapped = false;
        for (std::size_t j = 0; j + k < n; ++j) {
            if (arr[j] > arr[j + 1]) {
                std::swap(arr[j], arr[j + 1]);
                swapped = true;
            }
        }
        if (!swapped) break;
    }
}

std::string TextUtil::GetUnicode(std::string_view text) {
    std::string result;
    const auto escape = [&result](unsigned unit) { result += fmt::format("\\u{:04x}", unit); };
    for (const char32_t c : utf8::Decode(text)) {
        if (c > 32 && c <= 126) {
            result += static_cast<char>(c);
        } else if (c > 0xFFFF) {
            // U+1F600 leaves the offset 0xF600; its upper bits give d83d and its lower ten bits
            // de00.
            const unsigned offset = static_cast<unsigned>(c) - 0x10000;
            escape(0xD800 + (offset >> 10));
            escape(0xDC00 + (offset & 0x3FF));
        } else {
            escape(static_cast<unsigned>(c));
        }
    }
    return result;
}

void DelayRun::Run(std::function<void()> action, float delaySeconds) {
    StartRoutine(Wait(std::move(action), delaySeconds));
}

// The action is taken by value so that the coroutine keeps its own copy while it is suspended.
Routine DelayRun::Wait(std::function<void()> action, float delaySeconds) {
    co_await Seconds{delaySeconds};
    if (action) action();
}

void DelayRun::OnClick() {
    Run([] { LOG_DEBUG("test DelayInvoke"); }, 0.1f);
}

}  // namespace zilun
