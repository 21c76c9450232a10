#pragma once

// Build-time configuration that is not secret. The access string and the extractor key are
// secrets and live outside the code (see AppSecrets).
namespace AppConfig {

// The analytics tracker of this game.
inline constexpr const char* kAnalyticsTrackingId = "UA-418207356-1";

// The game's page in the platform's app store, opened by the rate-us prompt.
inline constexpr const char* kStorePageUrl =
    "https://play.google.com/store/apps/details?id=com.olvenmarsh.tessaly";

}  // namespace AppConfig
