/*
 * Offers the parsers of outside data as named readers for a fuzzer, each with a sound example to
 * start from. A reader swallows the refusals that its parser may answer with and lets other
 * exceptions escape, which is how a fault shows. The readers share the runtime that Options()
 * describes, so one that stores something has to clear it before the next input.
 */
#include "fuzz/readers.h"

#include "app/modules.h"
#include "base/data/data_node.h"
#include "base/log.h"
#include "core/storage/data_cache.h"
#include "core/storage/data_save.h"
#include "core/text/pelkor_encryption.h"
#include "engine/assets/asset_bundle.h"
#include "platform/crypto/crypto_error.h"
#include "platform/files.h"
#include "platform/key_value_store.h"
#include "platform/zip_archive.h"
#include "services/backoffice/get_all_smurves_data.h"
#include "services/backoffice/member_profile.h"
#include "services/requests/api_request.h"
#include "services/requests/request_handler.h"
#include "support/test_zip.h"

namespace Fuzz {
namespace {

using namespace Pelkor::Services;
using DevTools::Cache::DataCache;
using DevTools::Request::APIResponse;
using Vantle::Tools::Encryption::PelkorEncryption;

constexpr const char* kPackagedThing =
    "{type: Template, BoxCollider: {size: 2}, children: {A: {position: [1, 2, 3], "
    "MeshRenderer: {mesh: {shape: Sphere, radius: 1}}}}}";

/// Whatever is read must be written again so that it reads the same.
void ReadJson(const std::string& bytes) {
    // Input that isn't JSON is refused without an exception. The rest goes through text twice
    // before the counts are compared, so text that the writer made is read and written again too.
    if (const std::optional<Json> document = Json::TryParse(bytes)) {
        const std::string text = document->ToString();
        if (Json::Parse(Json::Parse(text).ToString()).Count() != document->Count()) {
            throw std::logic_error("The document changed on its way through text");
        }
    }
}

void ReadRecord(const std::string& bytes) {
    // Clearing the lists after each write makes the next read go to the stored bytes and not to a
    // list kept from an earlier input.
    const auto store = [&](const char* key) {
        Engine::Runtime::Current().Store().SetText(key, bytes);
        DataCache::ClearLists();
    };
    store("list");
    DataCache::GetJSONArray("list");
    DataCache::GetList<DevTools::Request::APIRequest>("list");
    store("user_data_N");
    try {
        CustomUserData::DataSave::Get("N", 0);
    } catch (const CustomUserData::UndefinedKeyException&) {
    }
    // Without this, user data read from one input could still answer for the next.
    CustomUserData::DataSave::Clear("N");
}

void ReadEnvelope(const std::string& bytes) {
    const Promise<APIResponse> answer;
    answer
        .Then([](const APIResponse& response) {
            response.ToString();
            Tessary::MemberProfile().Init(response.Data);
            ::Services::Tessary::Smurf::Model::GetAllSmurvesData().Init(response.Data);
        })
        .Ignore();
    // Bytes that aren't JSON become an empty document, so the handler is tried with that as well.
    // The models are hooked up beforehand, in Then(), to read whatever data the answer brings.
    DevTools::Request::RequestHandler::ResolvePromise("", Json::TryParse(bytes).value_or(Json()),
                                                      answer, true);
    if (answer.IsPending()) {
        throw std::logic_error("The answer was left pending");
    }
}

void ReadCipherText(const std::string& bytes) try {
    PelkorEncryption::Decrypt(bytes);
} catch (const Platform::CryptoError&) {
}

void ReadPackage(const std::string& bytes) try {
    Engine::AssetBundle(bytes).LoadAsset("note");
} catch (const Platform::ZipError&) {
} catch (const DataError&) {
}

/// A checksum keeps all but the luckiest bytes from a package's contents, so these go in directly.
void ReadPackagedAsset(const std::string& bytes) {
    // A new library for each input keeps assets of earlier ones out of the check.
    Engine::AssetLibrary library;
    library.AddSource(
        std::make_shared<Engine::MemorySource>(Engine::MemorySource::Files{{"thing.yaml", bytes}}));
    library.CheckEverything();
}

}  // namespace

// A manual clock and a store in memory make a run depend on its input alone, not on the time or on
// what an earlier process saved. The log is silenced because a fuzzer repeats the readers a great
// many times.
Engine::RuntimeOptions Options() {
    Engine::RuntimeOptions options{.clock = std::make_shared<Platform::ManualClock>(),
                                   .store = Platform::KeyValueStore::InMemory(),
                                   .assetsFolder = Platform::AssetsFolder(),
                                   .modules = App::Modules()};
    options.settings.encryption.passPhrase = "only for fuzzing";
    options.modules.emplace_back(Log::PrintNothing);
    return options;
}

// Needs a running runtime, because the cipher example is encrypted here with the runtime's own
// settings, so that ReadCipherText() can decrypt it.
std::vector<Reader> Readers() {
    return {
        {"json", R"({"a":[1,-2.5e3,true,null,"\u00e9\n"],"b":{}})", ReadJson},
        {"record", R"({"data":[{"value":"12","route":"/a"}],"lifetime":-1,"date":1})", ReadRecord},
        {"envelope",
         R"({"status":1,"errors":[{"code":601,"message":"m"}],"data":{"smurves":[{"status":3}],)"
         R"("Organizations":[{"Applications":[{"buildNumber":1,"modules":{"m":{}}}]}]}})",
         ReadEnvelope},
        {"cipher", PelkorEncryption::Encrypt("plain"), ReadCipherText},
        {"package", MakeZip({{"note.txt", "hello"}, {"thing.yaml", kPackagedThing}}), ReadPackage},
        {"asset", kPackagedThing, ReadPackagedAsset},
    };
}

}  // namespace Fuzz
