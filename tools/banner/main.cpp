// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// quintora-banner: packs GIF pictures and their links into the game's banner file, lists
// one, and draws the banners that ship with the game.
#include "BannerPacker.h"
#include "GifEncoder.h"
#include "SampleBanners.h"

#include "BuildConfig.h"
#include "files/BannerFile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace quintora;
using namespace quintora::banner;

namespace {

// Command line front end with three commands: pack reads GIFs into groups and writes one banner
// file, list prints what such a file holds, and make-samples draws the sample animations, saves
// each as a GIF and packs them too. main picks the command from the first argument and hands it
// the remaining ones, so args[0] in a command is its own first argument. Failures travel as
// exceptions up to main, which prints them and sets the exit code. Both writing commands go
// through writeFile.
constexpr const char* Usage =
    "usage:\n"
    "  quintora-banner pack OUT.dat --group LINK GIF [GIF...] [--group LINK GIF [GIF...]]...\n"
    "  quintora-banner list FILE.dat\n"
    "  quintora-banner make-samples OUTDIR\n";

std::vector<char> readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes beside the target first, so a failed run never leaves a half-written file in its place.
void writeFile(const fs::path& path, const std::vector<char>& bytes)
{
    // Kept in the target's folder, so the rename stays within one file system.
    const fs::path partial = path.string() + ".partial";
    {
        // The inner block closes the stream before the rename, which some platforms refuse for an
        // open file.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out)
            throw std::runtime_error("cannot write " + partial.string());
    }
    // Replaces an existing file of that name.
    fs::rename(partial, path);
}

bool isGif(const std::vector<char>& data)
{
    // The min keeps the range inside data when a file is shorter than six bytes; the comparison
    // then simply fails. Only the signature is checked, not the rest of the picture.
    const std::string signature(data.begin(), data.begin() + std::min<size_t>(6, data.size()));
    return signature == "GIF87a" || signature == "GIF89a";
}

int pack(const std::vector<std::string>& args)
{
    // The shortest valid call is OUT, --group, LINK and one GIF. Insisting on --group at index 1
    // also guarantees that a group exists when groups.back() is used below.
    if (args.size() < 4 || args[1] != "--group")
        throw std::invalid_argument(Usage);
    std::vector<BannerGroupSource> groups;
    for (size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--group") {
            if (i + 1 >= args.size())
                throw std::invalid_argument("--group needs a link and at least one GIF");
            // The increment consumes the link, so it is not taken for a GIF path on the next pass.
            groups.push_back({args[++i], {}});
            continue;
        }
        std::vector<char> image = readFile(args[i]);
        if (!isGif(image))
            throw std::invalid_argument(args[i] + " is not a GIF file");
        groups.back().images.push_back(std::move(image));
    }
    // The output is touched only after every image has been read and the packing has succeeded, so
    // bad input leaves an existing file as it was.
    writeFile(args[0], packBannerFile(groups));
    std::cout << "wrote " << args[0] << " with " << groups.size() << " group(s)\n";
    return 0;
}

int list(const std::vector<std::string>& args)
{
    if (args.size() != 1)
        throw std::invalid_argument(Usage);
    const fs::path file = args[0];
    const BannerIndex index = loadBannerIndex(file);
    std::cout << file.string() << ": " << index.groupCount << " group(s)\n";
    // Groups and images are numbered from 1, both in the output and in the calls.
    for (int32_t g = 1; g <= index.groupCount; ++g) {
        const BannerGroup& group = *index.group(g);
        std::cout << "group " << g << ": link \"" << group.link << "\", " << group.imageCount << " image(s)\n";
        for (int32_t i = 1; i <= group.imageCount; ++i)
            std::cout << "  image " << i << ": " << extractBanner(file, index, g, i).size() << " bytes\n";
    }
    // Reported after the listing, so the groups in the index are still shown, but the exit code
    // tells scripts that the file is bad.
    if (!index.fault.empty()) {
        std::cerr << file.string() << ": bad banner file: " << index.fault << "\n";
        return 1;
    }
    return 0;
}

int makeSamples(const std::vector<std::string>& args)
{
    if (args.size() != 1)
        throw std::invalid_argument(Usage);
    const fs::path folder = args[0];
    // Creates missing parent folders too and accepts a folder that already exists.
    fs::create_directories(folder);
    std::vector<BannerGroupSource> groups;
    for (const SampleBanner& sample : sampleBanners()) {
        std::vector<char> gif = encodeGif(sample.animation);
        writeFile(folder / sample.fileName, gif);
        std::cout << "wrote " << (folder / sample.fileName).string() << " (" << gif.size() << " bytes, "
                  << sample.animation.frames.size() << " frames)\n";
        // gif is moved from here, so its size has to be printed before this line.
        groups.push_back({build::WebSite, {std::move(gif)}});
    }
    // Holds one group per sample, all with the same link.
    writeFile(folder / "banners.dat", packBannerFile(groups));
    std::cout << "wrote " << (folder / "banners.dat").string() << " with links to " << build::WebSite << "\n";
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> all(argv + 1, argv + argc);
    // Exit code 2 means a missing or unknown command. Wrong arguments to a known command are
    // thrown as exceptions and give 1, like any other failure.
    if (all.empty()) {
        std::cerr << Usage;
        return 2;
    }
    const std::string command = all[0];
    const std::vector<std::string> args(all.begin() + 1, all.end());
    try {
        if (command == "pack")
            return pack(args);
        if (command == "list")
            return list(args);
        if (command == "make-samples")
            return makeSamples(args);
        std::cerr << Usage;
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "quintora-banner: " << error.what() << "\n";
        return 1;
    }
}
