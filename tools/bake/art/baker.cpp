/*
 * Carries out the commands on the art sources: bake the package, preview one source, export a
 * stored picture, list the pictures. Baking and previewing go in two rounds over one Run. The
 * first renders the queued pictures; the second composes sheets and files from the results, whose
 * sizes the layout needs. The jobs of a round run on all cores, and what fails in them joins the
 * faults met while reading the sources, so one bad picture does not stop the others.
 */
#include "bake/art/baker.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <utility>

#include <fmt/format.h>

#include "bake/art/contact_sheet.h"
#include "bake/art/files.h"
#include "bake/art/image.h"
#include "bake/art/sheet.h"
#include "packing/names.h"

namespace bake {
namespace {

using Job = std::function<void()>;
using Groups = std::map<std::string, std::vector<const Baked*>>;

/// Runs the jobs on all cores, and gives the message of each one that failed, in the order of the jobs.
std::vector<std::string> runAll(const std::vector<Job>& jobs) {
  // One slot for each job: the workers write without a lock, and the messages keep the order of
  // the jobs.
  std::vector<std::string> failures(jobs.size());
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    // The atomic counter gives each index to one worker only; a worker ends when it draws one past
    // the last job.
    for (size_t index = next++; index < jobs.size(); index = next++) {
      try {
        jobs[index]();
      } catch (const std::exception& error) {
        // An exception that left the thread would end the process, so it is kept as a message and
        // the worker takes the next job.
        failures[index] = error.what();
      }
    }
  };
  std::vector<std::jthread> workers;
  // hardware_concurrency may give 0 when the number is unknown; there is still one worker then.
  while (workers.size() < std::max(1U, std::thread::hardware_concurrency())) {
    workers.emplace_back(work);
  }
  // Destroying a jthread joins it, so all jobs are done before the failures are read.
  workers.clear();
  // Jobs that went well left their message empty.
  std::erase(failures, "");
  return failures;
}

/// One reading of the sources, and the steps that the commands are made of.
class Run {
 public:
  explicit Run(const Folders& folders)
      : cache_(folders.cache), library_(folders.sources, faults_), catalogue_(library_, faults_) {}

  [[nodiscard]] const Catalogue& catalogue() const { return catalogue_; }

  void queuePicture(const Picture& picture, double pixelsPerPoint) {
    // The slot is made now and filled by the job later. More slots may follow in the meantime, and
    // a deque keeps references to its elements valid when it grows at the end.
    Baked& result = baked_.emplace_back();
    jobs_.emplace_back([this, &picture, &result, pixelsPerPoint] {
      Baked baked = bakePicture(catalogue_, picture, cache_, pixelsPerPoint);
      // A loose picture goes on no page, so its size is not checked against one.
      if (!picture.sheet.empty()) {
        checkFitsPage(baked);
      }
      // Comes last, so a picture that throws on the way leaves its slot without a picture, and
      // groupBy passes over it.
      result = std::move(baked);
    });
  }

  void queueSheets(OutputFolder& package) {
    // Needs the results of the first round: before runQueued the slots have no picture, and every
    // group would be empty.
    Groups frames = groupBy([](const Picture& picture) { return picture.sheet; });
    for (const std::string& sheet : catalogue_.sheets()) {
      const std::vector<Page> pages = packSheet(sheet, frames[sheet]);
      for (const Page& page : pages) {
        // The job copies the page, because pages is gone by the time it runs.
        queueFile(package, page.name, page.key(), [page] { return page.compose().packed(); });
      }
      // The plist needs only the layout and no pixels, so it is provided at once, without a job or
      // the cache.
      const std::string plist = plistOf(pages);
      package.provide(sheet + ".plist", fingerprint(plist), [&] { return std::string(plist); });
    }
    // Pictures that name no sheet were grouped under the empty name.
    for (const Baked* const loose : frames[""]) {
      queueLooseFiles(package, *loose);
    }
  }

  /// Gives the names of the sheets.
  std::vector<std::string> queueContactSheets(OutputFolder& folder) {
    std::vector<std::string> names;
    for (const auto& [stem, pictures] :
         groupBy([](const Picture& picture) { return picture.source->stem; })) {
      for (const ContactSheet& sheet : layOutContactSheets(stem, pictures)) {
        queueFile(folder, sheet.name, sheet.key(), [sheet] { return sheet.compose().png(); });
        // The name is noted when the job is queued; the file is there only after the next
        // runQueued.
        names.push_back(sheet.name);
      }
    }
    return names;
  }

  void runQueued() {
    // The queue is emptied first, so the next round starts afresh. Faults are added here, after
    // the workers have ended, so the list needs no lock.
    for (std::string& message : runAll(std::exchange(jobs_, {}))) {
      faults_.push_back({"", std::move(message)});
    }
  }

  /// Each message once. With a stem, the faults met while reading other files are left out.
  [[nodiscard]] std::vector<std::string> faults(const std::string& stem = "") const {
    std::vector<std::string> messages;
    for (const Fault& fault : faults_) {
      // Failures of jobs carry no stem, so they are reported whichever stem is asked for.
      const bool matters = stem.empty() || fault.stem.empty() || fault.stem == stem;
      if (matters && std::find(messages.begin(), messages.end(), fault.message) == messages.end()) {
        messages.push_back(fault.message);
      }
    }
    return messages;
  }

 private:
  void queueFile(OutputFolder& folder, const std::string& name, const std::string& key,
                 const Producer& produce) {
    // Name, key and producer are copied into the job, but the folder is only referred to and must
    // live until the jobs have run. The cache is asked only if the folder calls for the content.
    jobs_.emplace_back([this, &folder, name, key, produce] {
      folder.provide(name, key, [&] { return cache_.fetch(key, produce); });
    });
  }

  void queueLooseFiles(OutputFolder& package, const Baked& baked) {
    for (const std::string& name : baked.picture->names) {
      // The same picture can be stored in both forms, so the form goes into the key. Names of one
      // picture in the same form share a cache entry.
      const bool isJpeg = name.ends_with(".jpg");
      queueFile(
          package, packing::packedName(name), fingerprint(baked.key + (isJpeg ? "lz4 jpeg" : "lz4")),
          [&baked, isJpeg] { return isJpeg ? baked.untrimmed().packedJpeg() : baked.untrimmed().packed(); });
    }
  }

  [[nodiscard]] Groups groupBy(std::string (*groupOf)(const Picture&)) const {
    Groups groups;
    for (const Baked& baked : baked_) {
      if (baked.picture != nullptr) {
        groups[groupOf(*baked.picture)].push_back(&baked);
      }
    }
    return groups;
  }

  // The order of these members matters: they are built from top to bottom, and library_ and
  // catalogue_ are handed faults_ when they are built, and catalogue_ also library_.
  std::vector<Fault> faults_;
  Cache cache_;
  Library library_;
  Catalogue catalogue_;
  std::deque<Baked> baked_;  ///< Those that failed have no picture.
  std::vector<Job> jobs_;
};

// Brings the longer side to 384 pixels, but never goes below the usual scale: 24 by 64 points
// gives 6 pixels per point, while 300 by 100 would give 1.28 and stays at 2.
double enlargedScale(const Picture& picture) {
  constexpr double kEnlargedSide = 384;
  return std::max<double>(kPixelsPerPoint, kEnlargedSide / std::max(picture.width, picture.height));
}

}  // namespace

Report bakePackage(const Folders& folders) {
  Run run(folders);
  for (const Picture& picture : run.catalogue().pictures()) {
    run.queuePicture(picture, kPixelsPerPoint);
  }
  // Packing measures the finished pictures, so all of them must be done before the sheets are
  // queued.
  run.runQueued();

  OutputFolder package(folders.package, folders.manifests / "package.txt");
  OutputFolder contactSheets(folders.contactSheets, folders.manifests / "contact.txt");
  run.queueSheets(package);
  run.queueContactSheets(contactSheets);
  // The folders are finished only after this round, when the queued files have been provided.
  run.runQueued();
  package.finish();
  contactSheets.finish();
  return {.faults = run.faults()};
}

Report preview(const Folders& folders, const std::string& stem, const std::string& match) {
  Run run(folders);
  for (const Picture& picture : run.catalogue().pictures()) {
    // Only the first name of a picture is compared. An empty match is found in every name, so it
    // selects the whole source, at the usual scale.
    if (picture.source->stem == stem && picture.names.front().find(match) != std::string::npos) {
      run.queuePicture(picture, match.empty() ? kPixelsPerPoint : enlargedScale(picture));
    }
  }
  run.runQueued();

  // Both commands write the same files, so neither may trust what the other's manifest says of them.
  std::filesystem::remove(folders.manifests / "contact.txt");
  OutputFolder contactSheets(folders.contactSheets, folders.manifests / "preview.txt");
  Report report;
  for (const std::string& name : run.queueContactSheets(contactSheets)) {
    report.lines.push_back(folders.contactSheets / name);
  }
  // Writes the sheets whose paths are already in the report.
  run.runQueued();
  report.faults = run.faults(stem);
  // Nothing to show and nothing to blame means that the stem or the match fitted no picture.
  if (report.lines.empty() && report.faults.empty()) {
    report.faults.push_back(fmt::format("{}.svg: no such source, or no such picture in it", stem));
  }
  return report;
}

Report exportPicture(const Folders& folders, const std::string& name, const std::filesystem::path& png) {
  // The name asked for may differ from the stored one, so storedName is given a way to test which
  // files the package has.
  const std::string stored = packing::storedName(name, [&folders](const std::string& file) {
    return std::filesystem::is_regular_file(folders.package / file);
  });
  if (stored.empty()) {
    return {.faults = {fmt::format("{}: no such picture in {}", name, folders.package.string())}};
  }
  const std::string bytes = readFile(folders.package / stored).value_or("");
  // The suffix of the stored file decides how its bytes are decoded.
  const Image image =
      stored.ends_with(packing::kPackedSuffix) ? Image::fromPacked(bytes) : Image::fromPng(bytes);
  std::filesystem::create_directories(png.parent_path());
  writeFile(png, image.png());
  return {};
}

Report listPictures(const Folders& folders) {
  // Queues nothing, so the faults are those of reading the sources, and no picture is rendered.
  const Run run(folders);
  Report report{.faults = run.faults()};
  for (const Picture& picture : run.catalogue().pictures()) {
    // A picture with several names gets a line for each, such as "a.png 10x20 (loose) icons.svg",
    // with the size as the source gives it, not in pixels.
    for (const std::string& name : picture.names) {
      report.lines.push_back(fmt::format("{} {}x{} {} {}.svg", name, picture.width, picture.height,
                                         picture.sheet.empty() ? "(loose)" : picture.sheet,
                                         picture.source->stem));
    }
  }
  return report;
}

}  // namespace bake
