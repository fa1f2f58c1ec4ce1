#pragma once

#include <stdexcept>
#include <string>

#include "base/json/json_serializer.h"
#include "core/network/back_end.h"

namespace Pelkor::Services::CustomUserData {

class UndefinedKeyException : public std::out_of_range {
public:
    explicit UndefinedKeyException(const std::string& key)
        : std::out_of_range(
              "YOU ARE TRYING TO ACCESS A KEY THAT DOESN'T EXIST THE SHAMEFUL KEY IS → " + key) {}
};

/// Typed values by key that last across launches: the player's progress, above all. Each is saved
/// as it is set, and every so many writes or seconds all are offered to the back end. For the main
/// thread.
class DataSave {
public:
    static constexpr int DEFAULT_MAX_TIME_PUSH = 30;  ///< seconds
    static constexpr int DEFAULT_MAX_SET_PUSH = 10;   ///< writes
    static constexpr const char* CACHE_USER_KEY = "user_data_";
    static constexpr const char* CACHE_KEY = "data_save_key";
    static constexpr const char* PUSH_URL = "/custom_user_data/send";
    static constexpr const char* PULL_URL = "/custom_user_data/get";

    template <class T>
    static T Set(const std::string& key, T value) {
        SetText(key, JsonSerializer::Serialize(value));
        return value;
    }

    /// Throws `UndefinedKeyException` for a key that was never set or holds null, and the
    /// serialiser's error for a value of another type.
    template <class T>
    static T Get(const std::string& key) {
        const std::optional<std::string> text = FindText(key);
        if (!text) {
            throw UndefinedKeyException(key);
        }
        return JsonSerializer::Deserialize<T>(*text);
    }

    /// The default stands for a key that was never set, and for a record that is damaged or of
    /// another type, so that no such record can stop the game. A stored null still throws.
    template <class T>
    static T Get(const std::string& key, T defaultValue) {
        const std::optional<std::string> text = FindText(key);
        try {
            return text ? JsonSerializer::Deserialize<T>(*text) : defaultValue;
        } catch (const JsonParseError& error) {
            ReportUnusable(key, error);
            return defaultValue;
        }
    }

    static bool Exist(const std::string& key);

    /// Removes the value, and pushes.
    static void Clear(const std::string& key);
    /// `Clear` for every key that was set since the launch.
    static void ClearCache();

    /// The largest integer switches that push off. What is chosen before the first read or write
    /// of a launch gives way to the defaults.
    static void SetMaxTimePush(int seconds);
    static void SetMaxSetPush(int count);
    static void DisableTimePush();
    static void DisableSetPush();

    /// Sends every value that is in memory to the back end.
    static DevTools::Request::BackEnd::Answer Push();
    /// Asks the back end for the values of the stored key list, and takes what it answers.
    static DevTools::Request::BackEnd::Answer Pull();

private:
    static void SetText(const std::string& key, const std::string& text);
    /// None when there is no readable record; throws `UndefinedKeyException` for a stored null.
    static std::optional<std::string> FindText(const std::string& key);
    static void ReportUnusable(const std::string& key, const std::exception& error);
};

}  // namespace Pelkor::Services::CustomUserData
