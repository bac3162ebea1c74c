#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "backend/settings.h"
#include "engine/data/fields.h"

namespace platform {

// Authored addresses that begin so mean "this game's back end": the embedded one, or the one that `backendUrl` names.
inline constexpr std::string_view kHomeUrl = "http://127.0.0.1:8890";

// What the optional settings.yaml in the save folder can change. Changes made in code count until a service first
// reads them.
struct Settings {
  // Reads the file on first use; a mistake in it throws DataError.
  static Settings& Ins();

  // A running brontel-server. Empty: the embedded back end.
  std::string backendUrl;

  // For a deployment whose services do not share one address.
  std::string accountsUrl = std::string(kHomeUrl) + "/identitytoolkit.googleapis.com";
  std::string tokenUrl = std::string(kHomeUrl) + "/securetoken.googleapis.com";
  std::string documentsUrl = std::string(kHomeUrl);
  std::string functionsUrl = std::string(kHomeUrl) + "/brontel/us-central1";
  std::string remoteConfigUrl = std::string(kHomeUrl) + "/config";
  // A page whose answer means that the device is online.
  std::string probeUrl = std::string(kHomeUrl) + "/probe";
  std::string projectId{backend::kProjectId};
  std::string apiKey;

  std::string leaderboardKey{backend::kDefaultLeaderboardKey};
  // Saves made under one password cannot be read under another.
  std::string storePassword = "brontelium";

  // The embedded back end; only code sets these.
  std::filesystem::path backendFolder;
  bool seedRivals = true;
  bool cheapPasswordHashes = false;

  FIELDS(Settings, (), backendUrl, accountsUrl, tokenUrl, documentsUrl, functionsUrl, remoteConfigUrl, probeUrl,
         projectId, apiKey, leaderboardKey, storePassword)
};

}  // namespace platform
