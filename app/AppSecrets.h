#pragma once

#include <string>

// The two secrets the game hands to the Java side, read from a settings file outside the code:
// the file named by the environment variable DOCTOR_GAME_SECRETS, or "secrets.conf" in the
// writable folder when that variable is unset or empty. One "name = value" a line; blank lines
// and lines starting with '#' are skipped.
//
//   access_string = <49 lowercase letters and digits>
//   extractor_key = <3 decimal digits>
//
// A setting that is absent or malformed reads as the empty string and logs one line naming
// the setting. Values are never logged.
class AppSecrets {
public:
    static constexpr const char* kEnvironmentVariable = "DOCTOR_GAME_SECRETS";
    static constexpr const char* kDefaultFileName = "secrets.conf";
    static constexpr const char* kAccessString = "access_string";
    static constexpr const char* kExtractorKey = "extractor_key";

    static std::string accessString();
    static std::string extractorKey();
    static std::string settingsPath();

private:
    static std::string read(const char* name, bool (*valid)(const std::string&));
};
