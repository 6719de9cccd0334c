// The one data asset of a type, shared by the whole program. T is a data
// asset (platform/assets.h) that names its file and its type:
//   static constexpr const char* kDataFile = "items";
//   static constexpr const char* kTypeName = "ItemDatabase";
// The first asset found is kept; when there is none the error is logged and
// the next call looks again. A new content folder (another engine) counts
// as a new project: the kept asset is dropped.
#pragma once

#include <string>

#include "platform/assets.h"
#include "platform/log.h"

namespace sea {

template <class T>
class ScriptableSingleton {
 public:
  static const T* Instance() {
    std::string folder = DataFiles::folder();
    if (cached_ && folder_ == folder) return cached_.get();
    cached_ = {};
    Asset<T> asset;
    std::string why;
    if (!Asset<T>::load(T::kDataFile, asset, why)) {
      logError(std::string("[ScriptableSingleton] - No object of type '") + T::kTypeName +
               "' was found in the project!");
      logWarning(why);
      return nullptr;
    }
    cached_ = std::move(asset);
    folder_ = std::move(folder);
    return cached_.get();
  }

 private:
  static inline Asset<T> cached_;
  static inline std::string folder_;
};

}  // namespace sea
