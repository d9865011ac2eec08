/*
 * Runs the whole bake: hand-written files are copied first, then sounds are baked on their own
 * thread while words, atlases, font descriptions and contact sheets are made on the calling one.
 * Every picture is rendered once per texture set, and the resulting atlas records are kept for the
 * contact sheets. The checks come last, after both threads of work have ended without an error.
 */
#include "baker/Baker.h"

#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <thread>

#include "baker/ArtBook.h"
#include "baker/AssetChecks.h"
#include "baker/AtlasBuilder.h"
#include "baker/ContactSheet.h"
#include "baker/FontBaker.h"
#include "baker/Painter.h"
#include "baker/SoundBaker.h"
#include "baker/TextFile.h"
#include "baker/WordListBaker.h"
#include "baker/WorkPool.h"
#include "baker/ZipWriter.h"

namespace zandle::tools {

namespace fs = std::filesystem;

// Reads options_.font, not options.font, because the parameter has already been moved from.
Baker::Baker(BakeOptions options) : options_(std::move(options)) { Painter::setFontFile(options_.font); }

void Baker::run() {
  // Must finish before the sound thread starts, since both write under the same output root.
  copyHandWritten();
  // The music is the longest job; it runs beside the pictures.
  std::exception_ptr soundFailure;
  std::thread sounds([&] {
    try {
      SoundBaker::bakeAll(options_.out + "/assets/sounds");
    } catch (...) {
      // An exception leaving a thread's function would end the process, so it is stored here and
      // rethrown by the calling thread after the join.
      soundFailure = std::current_exception();
    }
  });
  try {
    bakeWords();
    FontBaker fonts;
    std::vector<Picture> pictures = ArtBook::pictures();
    // Glyphs join the other pictures so that they are packed into atlases too.
    for (const Picture& glyph : fonts.glyphs()) {
      pictures.push_back(glyph);
    }
    bakeAtlases(pictures);
    for (const FontFace& face : FontBaker::faces()) {
      for (int set = 1; set <= 2; ++set) {
        TextFile::write(textureFolder(set) + "/fonts/" + face.face + ".xml", fonts.description(face, set));
      }
    }
    ContactSheet::write(options_.sheets, pictures, atlases_, options_.out);
  } catch (...) {
    // Destroying a joinable thread terminates the program, so it is joined before the error
    // travels on. If the sounds failed as well, only this error is reported.
    sounds.join();
    throw;
  }
  sounds.join();
  if (soundFailure) {
    std::rethrow_exception(soundFailure);
  }
  AssetChecks::run(options_.out);
}

void Baker::copyHandWritten() const {
  for (const char* top : {"assets", "assetsPlatformSpecific"}) {
    fs::path from = fs::path(options_.source) / top;
    fs::path to = fs::path(options_.out) / top;
    fs::create_directories(to);
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }
}

void Baker::bakeWords() const {
  std::vector<std::string> words =
      WordListBaker::filter(TextFile::read(options_.words), TextFile::read(options_.blocklist));
  TextFile::writeBytes(options_.out + "/assets/config/words.zip",
                       ZipWriter::singleEntry("words.txt", WordListBaker::text(words)));
  std::cout << "words.zip: " << words.size() << " words\n";
}

std::string Baker::textureFolder(int set) const {
  return options_.out + "/assetsPlatformSpecific/textures/" + std::to_string(set) + "x";
}

void Baker::bakeAtlases(const std::vector<Picture>& pictures) {
  struct Job {
    std::string atlas;
    int set;
    std::vector<const Picture*> pictures;
    std::vector<std::unique_ptr<Canvas>> rendered;
  };
  // One job per page, keyed by set and then atlas name, so a picture lands in two jobs. Jobs hold
  // pointers into the pictures vector, which must stay unchanged until the bake is done.
  std::map<std::pair<int, std::string>, Job> jobs;
  for (const Picture& picture : pictures) {
    for (int set = 1; set <= 2; ++set) {
      const std::string& atlas = set == 1 ? picture.atlas1 : picture.atlas2;
      Job& job = jobs[{set, atlas}];
      job.atlas = atlas;
      job.set = set;
      job.pictures.push_back(&picture);
    }
  }
  struct RenderTask {
    Job* job;
    std::size_t index;
  };
  std::vector<RenderTask> tasks;
  std::vector<Job*> ordered;
  for (auto& [key, job] : jobs) {
    // Sizing the slots up front lets each render task fill its own element without locking.
    // Pointers to the jobs stay valid because map nodes do not move.
    job.rendered.resize(job.pictures.size());
    ordered.push_back(&job);
    for (std::size_t i = 0; i < job.pictures.size(); ++i) {
      tasks.push_back({&job, i});
    }
  }
  WorkPool::forEach(tasks.size(), [&](std::size_t t) {
    RenderTask& task = tasks[t];
    // The set number doubles as the scale: a 10x6 picture becomes 20x12 pixels in set 2.
    task.job->rendered[task.index] = AtlasBuilder::render(*task.job->pictures[task.index], task.job->set);
  });
  std::vector<BakedAtlas> baked(ordered.size());
  WorkPool::forEach(ordered.size(), [&](std::size_t i) {
    Job& job = *ordered[i];
    fs::create_directories(textureFolder(job.set));
    baked[i] = AtlasBuilder::write(job.atlas, job.set, job.pictures, job.rendered, textureFolder(job.set));
    // Frees this page's canvases as soon as it is written, rather than holding them until all
    // pages are done.
    job.rendered.clear();
  });
  atlases_ = std::move(baked);
}

}  // namespace zandle::tools
