#pragma once
// A small key-to-file store: each key is one file in the persistent data folder holding the Base64
// of its value.
#include <string>
#include <string_view>

class AndroidSecondaryStorage {
public:
    static std::string GetStoragePath();
    // Both throw FormatException for a key name with other characters than A-Z, a-z, 0-9, "_", "-"
    // (after trimming and turning spaces into "_"). I/O errors are logged, not thrown.
    static void SetKey(std::string_view name, std::string_view value);
    static std::string GetKey(std::string_view name, std::string_view defaultValue);
    static bool Exists(std::string_view name);
    static bool IsAlphanumeric(std::string_view input);
};
