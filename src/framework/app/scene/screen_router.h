#pragma once

#include <functional>
#include <memory>
#include <string>

namespace zilun {

/// The screens that the game and the services open without knowing them. The screens layer puts
/// its implementation in place at start-up; until it does, every operation does nothing.
class ScreenRouter {
public:
    virtual ~ScreenRouter() = default;

    static ScreenRouter& main();
    /// Null puts back the one that does nothing.
    static void Set(std::unique_ptr<ScreenRouter> router);

    // NOLINTBEGIN(performance-unnecessary-value-param): the screens that override these keep
    // the callbacks they are given.
    virtual void ShowShop() {}
    /// The parent gate: `passed` runs only after a right answer.
    virtual void ShowParentGate(std::function<void()> /*passed*/) {}
    virtual void ShowHowToPlay() {}
    /// The share picker, in a children's build behind the parent gate; `picked` gets the key of
    /// the chosen target.
    virtual void ShowSharePicker(std::function<void(const std::string&)> /*picked*/) {}
    /// The store picker for a rating; `picked` gets the key of the chosen store.
    virtual void ShowCommentPicker(std::function<void(const std::string&)> /*picked*/) {}
    // NOLINTEND(performance-unnecessary-value-param)

    /// Runs `action`, which leaves the app (a share, a store's page): at once, or in a children's
    /// build only after a right answer at the parent gate. Every road out goes through it.
    void RunGuarded(std::function<void()> action);
};

}  // namespace zilun
