#pragma once

#include <string>

#include "engine/data/fields.h"

// The Graph service's answer about a player. The fields are named as it names them.
namespace korvel::fbig {

struct FBIGPictureData {
  int height = 0;
  int width = 0;
  bool is_silhouette = false;
  std::string url;

  FIELDS(FBIGPictureData, (), height, width, is_silhouette, url)
};

struct FBIGPicture {
  FBIGPictureData data;

  FIELDS(FBIGPicture, (), data)
};

struct FBIGProfileData {
  std::string id;
  std::string name;
  FBIGPicture picture;

  FIELDS(FBIGProfileData, (), id, name, picture)
};

}  // namespace korvel::fbig
