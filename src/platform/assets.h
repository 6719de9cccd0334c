// Data assets: JSON files of the content folder read by name ("levels" is
// content/levels.json). A field of type Asset<T> names one in a scene file;
// T provides `static bool fromData(const Value&, T&, std::string& why)`.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/reflect.h"

namespace sea {

struct DataFiles {
  // Reads content/<name>.json; false with the reason when missing or not JSON.
  static bool read(std::string_view name, Value& out, std::string& error);
  // The content folder the files are read from now.
  static std::string folder();
};

template <class T>
class Asset {
 public:
  Asset() = default;
  Asset(std::string name, std::shared_ptr<const T> data) : name_(std::move(name)), data_(std::move(data)) {}
  const std::string& name() const { return name_; }
  const T* get() const { return data_.get(); }
  const T* operator->() const {
    if (!data_) throw MissingReference("missing data asset");
    return data_.get();
  }
  explicit operator bool() const { return bool(data_); }

  // Loads the named asset; false with the reason.
  static bool load(const std::string& name, Asset& out, std::string& why) {
    Value data;
    if (!DataFiles::read(name, data, why)) return false;
    auto made = std::make_shared<T>();
    if (!T::fromData(data, *made, why)) {
      why = DataFiles::folder() + "/" + name + ".json: " + why;
      return false;
    }
    out = Asset(name, std::move(made));
    return true;
  }

 private:
  std::string name_;
  std::shared_ptr<const T> data_;
};

template <class T>
struct FieldCodec<Asset<T>> {
  static const char* name() { return "data asset"; }
  static bool read(const Value& v, Asset<T>& out, RefResolver&, std::string& why) {
    if (v.isNull()) {
      out = {};
      return true;
    }
    if (!v.isString()) return codec_detail::wrongKind(v, "data asset name", why);
    return Asset<T>::load(v.asString(), out, why);
  }
  static Value write(const Asset<T>& a) { return a ? Value(a.name()) : Value(); }
  static void remap(Asset<T>&, const RefRemap&) {}
};

}  // namespace sea
