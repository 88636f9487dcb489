#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/singleton.h"
#include "engine/scene/object.h"

namespace zilun {

class MD5 {
public:
    /// The digest of the text's UTF-8 bytes, as 32 lower-case hexadecimal digits.
    static std::string GetMD5(std::string_view msg);
};

class Util : public Singleton<Util> {
public:
    /// `newsize` distinct values of 0 … size − 1, in the order drawn.
    static std::vector<int> RandomIndex(int size, int newsize);
};

class ListSorter {
public:
    /// Sorts ascending in place, keeping equal values in order; stops after a pass with no swap.
    static void EbullitionSort(std::span<int> arr);
};

class TextUtil {
public:
    /// Writes each character outside the printable ASCII range as "\u" and four lower-case hex
    /// digits; a character beyond 16 bits becomes its two UTF-16 units.
    static std::string GetUnicode(std::string_view text);
};

/// Runs an action once after a delay.
class DelayRun : public Component {
public:
    void Run(std::function<void()> action, float delaySeconds);
    void OnClick();

private:
    Routine Wait(std::function<void()> action, float delaySeconds);
};

class WorkItem {
public:
    virtual ~WorkItem() = default;
    virtual void OnWorkStart() {}
    virtual void OnWorkFinish() {}
    virtual void OnWorkProcess() {}
};

/// A queue of work items that runs nothing by itself.
class WorkFlow : public Component {
public:
    void AddWork(std::shared_ptr<WorkItem> item) { listItem.push_back(std::move(item)); }
    virtual void Run() {}
    virtual void OnWorkStart() {}
    virtual void OnWorkFinish() {}
    virtual void OnWorkProcess() {}

    std::vector<std::shared_ptr<WorkItem>> listItem;
};

/// Choices and orders of the elements of a list.
template <class T>
class PermutationCombination {
public:
    /// Every choice of `n` elements, each in index order, the highest indices first. Empty when
    /// `t` has fewer than `n` elements.
    static std::vector<std::vector<T>> GetCombination(const std::vector<T>& t, int n) {
        std::vector<std::vector<T>> result;
        const int size = static_cast<int>(t.size());
        if (n < 0 || size < n) return result;
        std::vector<int> chosen;
        Combine(t, size, n, chosen, result);
        return result;
    }

    /// Every order of the elements from `startIndex` to `endIndex`, by exchanging each position
    /// with every later one in turn.
    static std::vector<std::vector<T>> GetPermutation(std::vector<T> t, int startIndex,
                                                      int endIndex) {
        std::vector<std::vector<T>> result;
        if (startIndex < 0 || endIndex > static_cast<int>(t.size()) - 1) return result;
        Permute(t, startIndex, endIndex, result);
        return result;
    }
    static std::vector<std::vector<T>> GetPermutation(const std::vector<T>& t) {
        return GetPermutation(t, 0, static_cast<int>(t.size()) - 1);
    }

    /// Every order of every choice of `n` elements.
    static std::vector<std::vector<T>> GetPermutation(const std::vector<T>& t, int n) {
        std::vector<std::vector<T>> result;
        for (const auto& choice : GetCombination(t, n)) {
            for (auto& order : GetPermutation(choice)) result.push_back(std::move(order));
        }
        return result;
    }

    static void Swap(T& a, T& b) { std::swap(a, b); }

private:
    /// Chooses the last element of each choice first, from the highest index down.
    static void Combine(const std::vector<T>& t, int end, int n, std::vector<int>& chosen,
                        std::vector<std::vector<T>>& result) {
        if (n == 0) {
            std::vector<T> choice;
            choice.reserve(chosen.size());
            for (const int index : chosen) choice.push_back(t[static_cast<std::size_t>(index)]);
            std::reverse(choice.begin(), choice.end());
            result.push_back(std::move(choice));
            return;
        }
        for (int i = end - 1; i >= n - 1; --i) {
            chosen.push_back(i);
            Combine(t, i, n - 1, chosen, result);
            chosen.pop_back();
        }
    }

    static void Permute(std::vector<T>& t, int position, int endIndex,
                        std::vector<std::vector<T>>& result) {
        if (position >= endIndex) {
            result.push_back(t);
            return;
        }
        for (int i = position; i <= endIndex; ++i) {
            Swap(t[static_cast<std::size_t>(position)], t[static_cast<std::size_t>(i)]);
            Permute(t, position + 1, endIndex, result);
            Swap(t[static_cast<std::size_t>(position)], t[static_cast<std::size_t>(i)]);
        }
    }
};

}  // namespace zilun
