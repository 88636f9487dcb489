#pragma once

namespace zilun {

/// The store-review gate: while an app version waits for review, the reviewers see no adverts,
/// shop, rating prompts or links to other apps. It opens for good once the store version check has
/// found the installed version published.
class AppCheckGate {
public:
    static constexpr const char* STRING_KEY_APP_CHECK_FINISHED = "app_check_finished";

    /// Read afresh each time; it is open in the editor and on the "taptap" channel, and always
    /// closed in the desktop player.
    static bool appCheckHasFinished();
    /// Written by the store version check (open) and by the capture tool (closed).
    static void SetAppCheckFinished(bool finished);

    /// The tablet edition: its package name holds ".pad" or ".ipad".
    static bool appForPad();
};

}  // namespace zilun
