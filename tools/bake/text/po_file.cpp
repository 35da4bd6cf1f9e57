/*
 * Reads a PO file with libgettextpo and turns its entries into messages keyed by slot number.
 * While the library parses, its callbacks gather complaints in one string shared by the whole
 * file, so calls of readPoFile must not overlap; the entries are collected only if that string
 * stays empty.
 */
#include "po_file.h"

#include <charconv>
#include <memory>
#include <stdexcept>
#include <string_view>

#include <fmt/core.h>
#include <gettext-po.h>

namespace bake {
namespace {

// The library's error callbacks take no context, so what they report is collected here.
std::string syntaxErrors;

// Anything short of fatal is noted whatever its severity, so even a warning makes readPoFile
// refuse the file.
void noteError(int severity, po_message_t, const char*, size_t line, size_t, int, const char* what) {
  if (severity == PO_SEVERITY_FATAL_ERROR) {
    // The library does not allow this callback to return after a fatal error.
    throw std::runtime_error(syntaxErrors + what);
  }
  syntaxErrors += fmt::format("line {}: {}\n", line, what);
}

// Called for a problem that concerns two entries; only the first one's place and text are kept.
void noteErrorPair(int severity, po_message_t message, const char* file, size_t line, size_t column,
                   int multiline, const char* what, po_message_t, const char*, size_t, size_t, int,
                   const char*) {
  noteError(severity, message, file, line, column, multiline, what);
}

// The whole context must be digits: "12a" stops short of the end. An empty or overflowing one does
// reach the end but leaves slot at 0, which the second test catches.
int slotNumber(std::string_view context) {
  int slot = 0;
  const char* const end = context.data() + context.size();
  if (std::from_chars(context.data(), end, slot).ptr != end || slot < 1) {
    throw std::runtime_error(fmt::format("msgctxt \"{}\" is not a slot number", context));
  }
  return slot;
}

Message toMessage(po_message_t entry) {
  // Without a line break, find gives npos and substr takes the whole comment.
  const std::string comment = po_message_extracted_comments(entry);
  return {.name = comment.substr(0, comment.find('\n')),
          .english = po_message_msgid(entry),
          .text = po_message_msgstr(entry),
          .isFormat = po_message_is_format(entry, "c-format") != 0,
          .isFuzzy = po_message_is_fuzzy(entry) != 0};
}

Messages collect(po_file_t file) {
  const std::unique_ptr<struct po_message_iterator, decltype(&po_message_iterator_free)> entries(
      po_message_iterator(file, nullptr), po_message_iterator_free);
  Messages messages;
  while (po_message_t entry = po_next_message(entries.get())) {
    const char* const context = po_message_msgctxt(entry);
    // An entry without msgctxt, such as the PO header, belongs to no slot.
    if (context == nullptr || po_message_is_obsolete(entry) != 0) {
      continue;
    }
    // Numbers are compared, not spellings, so "7" and "07" clash.
    if (!messages.emplace(slotNumber(context), toMessage(entry)).second) {
      throw std::runtime_error(fmt::format("slot {} appears twice", context));
    }
  }
  return messages;
}

}  // namespace

Messages readPoFile(const std::string& path) {
  static constexpr po_xerror_handler kHandler{noteError, noteErrorPair};
  // Complaints left from a file read earlier would otherwise count against this one.
  syntaxErrors.clear();
  const std::unique_ptr<po_file, decltype(&po_file_free)> file(po_file_read(path.c_str(), &kHandler),
                                                               po_file_free);
  if (!file) {
    throw std::runtime_error("cannot be read");
  }
  // The library can return a file in spite of errors that were not fatal.
  if (!syntaxErrors.empty()) {
    throw std::runtime_error(syntaxErrors);
  }
  return collect(file.get());
}

}  // namespace bake

// libgettextpo does not free all that it reads, which would fail the build under the leak sanitizer.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
  return "leak:libgettextpo";
}
