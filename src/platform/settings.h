#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "platform/install_mode.h"

namespace Platform {

struct DeviceFacts;

/// What a deployment says in its settings file, whose keys are these fields in snake case. An
/// empty text is a setting left unset: no secret and no outside address has a default.
struct Settings {
    struct Device {
        InstallMode install = InstallMode::Store;
        std::optional<std::string> country;   ///< an ISO 3166 code
        std::optional<std::string> language;  ///< its English name

        /// Refuses a country that is no two-letter code, and puts one that is in capitals.
        void OnFieldsChanged();

        BOOST_DESCRIBE_CLASS(Device, (), (install, country, language), (), ())
    };

    struct Analytics {
        std::string project;
        std::string account;
        std::string keyPassword;
        std::string tokenUrl;
        std::string scope;
        std::string publishUrl;

        /// Refuses addresses that would carry the assertion or the token in the clear.
        void OnFieldsChanged() const;

        BOOST_DESCRIBE_CLASS(Analytics, (),
                             (project, account, keyPassword, tokenUrl, scope, publishUrl), (), ())
    };

    struct Service {
        std::string url;

        BOOST_DESCRIBE_CLASS(Service, (), (url), (), ())
    };

    /// Where staff installs upload their logs.
    struct Logs {
        std::string url;

        /// Refuses an address that would carry the logs in the clear.
        void OnFieldsChanged() const;

        BOOST_DESCRIBE_CLASS(Logs, (), (url), (), ())
    };

    struct Backend {
        std::string host;
        std::string identitiesUrl;

        /// Refuses an address that would carry tokens and passwords in the clear.
        void OnFieldsChanged() const;

        BOOST_DESCRIBE_CLASS(Backend, (), (host, identitiesUrl), (), ())
    };

    struct Encryption {
        std::string passPhrase;

        BOOST_DESCRIBE_CLASS(Encryption, (), (passPhrase), (), ())
    };

    struct Media {
        std::string longHost;  ///< the two spellings of the media storage's host
        std::string shortHost;
        std::string graphUrl;  ///< the root of the social network's graph, with its last slash

        BOOST_DESCRIBE_CLASS(Media, (), (longHost, shortHost, graphUrl), (), ())
    };

    /// For the build machine alone.
    struct Lanes {
        std::string storePassword;
        std::string keyStorePassword;
        std::string iosWorkspace = "Quillfen.xcworkspace";

        BOOST_DESCRIBE_CLASS(Lanes, (), (storePassword, keyStorePassword, iosWorkspace), (), ())
    };

    struct Staff {
        std::vector<std::string> accounts;  ///< player ids

        BOOST_DESCRIBE_CLASS(Staff, (), (accounts), (), ())
    };

    struct Links {
        std::string storePage;  ///< an application's identifier is appended to it
        std::string storeHost;  ///< of the store in which the game is rated
        std::string privacyPolicy;

        BOOST_DESCRIBE_CLASS(Links, (), (storePage, storeHost, privacyPolicy), (), ())
    };

    struct Mediation {
        std::string sdkKey;

        BOOST_DESCRIBE_CLASS(Mediation, (), (sdkKey), (), ())
    };

    struct DesktopKits {
        bool log = false;  ///< whether the stand-ins for outside kits log what they are given

        BOOST_DESCRIBE_CLASS(DesktopKits, (), (log), (), ())
    };

    /// Throws a `DataError` for a file that cannot be read or holds a mistake.
    static Settings Load(const std::filesystem::path& file);
    static Settings Parse(const std::string& yaml, const std::string& fileName = "settings");

    /// The detected facts, with what the `device` settings say in their place.
    DeviceFacts Override(DeviceFacts detected) const;

    Device device;
    std::string files;   ///< the folder of packaged read-only files
    std::string caFile;  ///< certificate authorities to trust in place of the system's
    Analytics analytics;
    Logs logs;
    Service geolocation;
    Backend backend;
    Encryption encryption;
    Media media;
    Lanes lanes;
    Staff staff;
    Links links;
    Mediation mediation;
    DesktopKits kits;

    BOOST_DESCRIBE_CLASS(Settings, (),
                         (device, files, caFile, analytics, logs, geolocation, backend, encryption,
                          media, lanes, staff, links, mediation, kits),
                         (), ())
};

/// The setting's value. Throws an error that names the setting, such as "backend.host", when it is
/// unset.
const std::string& RequireSetting(const std::string& value, std::string_view name);

}  // namespace Platform
