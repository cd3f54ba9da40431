// Start-up of the platform layer.
#pragma once

namespace qm::SDKManager {

// Without the SDKs a video's reward is paid at once.
inline constexpr bool IsCloseAllSDK = false;

// Makes the store bridges, the advertising manager and the reminders, which last for the whole run.
void Init();

}  // namespace qm::SDKManager
