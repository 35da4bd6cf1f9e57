#pragma once

#include <stdexcept>

namespace bake {

/// Something is wrong in a source, or a file cannot be read or written.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// An error whose message already starts with the file and line that caused it.
class SourceError : public Error {
 public:
  using Error::Error;
};

}  // namespace bake
