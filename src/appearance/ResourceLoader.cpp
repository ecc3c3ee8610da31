/*
 * Resolves resource names to files, decoded images and fonts from one folder, caching each answer
 * in maps for the loader's lifetime. Picture names go through densityFor, which probes the plain,
 * @2x and @3x files once per name and picks the density a pixel scale needs. Pictures and
 * typefaces can be started on worker threads as shared futures; decoded and getResourceFont then
 * take the finished results instead of loading them again. finishBackgroundWork, which the
 * destructor calls, waits for the typefaces and joins every worker. The free functions at the end
 * forward to the process-wide instance.
 */
#include "ResourceLoader.h"

#include <array>
#include <cstring>
#include <thread>

#include "appearance/FallbackTypeface.h"
#include "appearance/SystemFonts.h"
#include "appearance/UiScale.h"
#include "model/AppFolders.h"

ResourceLoader::ResourceLoader (juce::File resourceFolder, ScaleSource scale, std::function<float()> ui)
    : folder (std::move (resourceFolder))
    , displayScale (std::move (scale))
    , uiScale (std::move (ui))
{
}

ResourceLoader& ResourceLoader::getInstance()
{
    // Fonts at their design heights: the windows' zoom scales them as a whole.
    static ResourceLoader instance (AppFolders::current().resources, &ResourceLoader::mainDisplayScale, []
                                    { return 1.0f; });
    // The instance is built on the first call and destroyed at process exit, and its destructor
    // joins any workers still running.
    return instance;
}

double ResourceLoader::mainDisplayScale()
{
    if (auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay())
        return display->scale;

    return 1.0;
}

juce::File ResourceLoader::pictureFile (const juce::String& name, int density) const
{
    return folder.getChildFile (density > 1 ? name + "@" + juce::String (density) + "x.png" : name + ".png");
}

int ResourceLoader::densityFor (const juce::String& name, float pixelsPerDesignPixel)
{
    auto found = densities.find (name);

    if (found == densities.end())
    {
        // Bit d of held is set when the file for density d exists. The folder is probed once per
        // name, and the mask is kept even when it is 0.
        int held = 0;

        for (int d = 1; d <= finestDensity; ++d)
            if (pictureFile (name, d).existsAsFile())
                held |= 1 << d;

        found = densities.emplace (name, held).first;
    }

    int finest = 1;

    // Walks the held densities upwards and returns the first that covers the scale. With densities
    // 1 and 2 held, a scale of 1.5 gives 2, and a scale of 3 also gives 2, the finest held.
    for (int d = 1; d <= finestDensity; ++d)
    {
        if ((found->second & (1 << d)) == 0)
            continue;

        finest = d;

        // The 0.01 tolerance keeps a scale a hair above a whole number, such as 2.005, from moving
        // up to the next density.
        if ((float) d >= pixelsPerDesignPixel - 0.01f)
            return d;
    }

    return finest;
}

juce::Point<int> ResourceLoader::getPictureSize (const juce::String& name)
{
    if (const auto found = pictureSizes.find (name); found != pictureSizes.end())
        return found->second;

    // The width and height of a PNG's header chunk, big-endian after the
    // signature and the chunk's length and type.
    juce::Point<int> size;
    juce::FileInputStream in (pictureFile (name, 1));
    juce::uint8 header[24] {};

    // All 24 header bytes must be read and bytes 12 to 15 must spell IHDR; otherwise the size
    // stays 0 x 0.
    if (in.openedOk() && in.read (header, sizeof (header)) == (int) sizeof (header) && std::memcmp (header + 12, "IHDR", 4) == 0)
    {
        const auto width = (int) juce::ByteOrder::bigEndianInt (header + 16);
        const auto height = (int) juce::ByteOrder::bigEndianInt (header + 20);

        if (width > 0 && height > 0 && width <= 1 << 15 && height <= 1 << 15)
            size = { width, height };
    }

    // The answer is cached even when it is 0 x 0, so a missing file's header is read only once.
    return pictureSizes.emplace (name, size).first->second;
}

const juce::File& ResourceLoader::getResourceFile (const juce::String& name, const juce::String& extension)
{
    if (const auto found = files.find (name); found != files.end())
        return found->second;

    auto file = folder.getChildFile (name + "." + extension);

    // Only a density above 1 replaces the first choice; at density 1 the requested extension is
    // kept.
    if (const auto density = densityFor (name, (float) displayScale()); density > 1)
        file = pictureFile (name, density);

    return files.emplace (name, file).first->second;
}

juce::Image ResourceLoader::getResourceImage (const juce::String& name, const juce::String& extension)
{
    return decoded (getResourceFile (name, extension));
}

juce::Image ResourceLoader::getPicture (const juce::String& name, int density)
{
    return decoded (pictureFile (name, density));
}

juce::Image ResourceLoader::decoded (const juce::File& file)
{
    // A preloaded picture is found by its file name. get() blocks until its worker has decoded it,
    // and the entry is erased, so it is taken only once.
    if (const auto found = preloading.find (file.getFileName()); found != preloading.end())
    {
        auto image = found->second.get();
        preloading.erase (found);

        // Kept where the framework's cache would have kept it.
        juce::ImageCache::addImageToCache (image, file.hashCode64());
        return image;
    }

    return juce::ImageCache::getFromFile (file);
}

void ResourceLoader::preloadPictures (const juce::StringArray& names, float pixelsPerDesignPixel)
{
    std::vector<std::pair<juce::String, float>> pictures;

    for (const auto& name : names)
        pictures.emplace_back (name, pixelsPerDesignPixel);

    preloadPictures (pictures);
}

void ResourceLoader::preloadPictures (const std::vector<std::pair<juce::String, float>>& pictures)
{
    // Two workers, each decoding every other picture in the order given: the
    // first frame waits for all of them, so they share both cores.
    using Jobs = std::vector<std::pair<juce::File, std::promise<juce::Image>>>;
    // Shared pointers let each worker's lambda hold its own queue, which then outlives this call.
    std::array<std::shared_ptr<Jobs>, 2> jobs { std::make_shared<Jobs>(), std::make_shared<Jobs>() };
    size_t next = 0;

    for (const auto& [name, pixelsPerDesignPixel] : pictures)
    {
        const auto file = pictureFile (name, densityFor (name, pixelsPerDesignPixel));

        // A file already being decoded is skipped, so a repeated name or a second call never
        // queues it twice.
        if (preloading.count (file.getFileName()) != 0)
            continue;

        // Round-robin assignment: pictures 0, 2 and 4 go to the first queue, and 1, 3 and 5 go to
        // the second.
        auto& queue = *jobs[next++ % jobs.size()];
        queue.emplace_back (file, std::promise<juce::Image>());
        // The future is registered before any worker starts, so decoded finds it even while the
        // promise is still unset.
        preloading.emplace (file.getFileName(), queue.back().second.get_future().share());
    }

    // A thread is started only for a non-empty queue. It sets its promises in order, so a picture
    // waits only for those ahead of it in its own queue.
    for (auto& queue : jobs)
        if (! queue->empty())
            workers.emplace_back ([queue]
                                  {
                                      for (auto& [file, promise] : *queue)
                                          promise.set_value (juce::ImageFileFormat::loadFrom (file)); });
}

void ResourceLoader::waitForImages() const
{
    for (const auto& [name, image] : preloading)
        image.wait();
}

ResourceLoader::~ResourceLoader()
{
    finishBackgroundWork();
}

void ResourceLoader::finishBackgroundWork()
{
    // Typefaces come first: waitForTypefaces takes every typeface future, and each take blocks
    // until the worker has set it.
    waitForTypefaces();

    for (auto& worker : workers)
        if (worker.joinable())
            worker.join();

    workers.clear();
    // Pictures that were never taken are dropped; a later request decodes them through the image
    // cache instead.
    preloading.clear();
}

namespace
{
// The packed outlines when the folder has them: they load without the
// system's font machinery, whose first use scans every installed font; a
// character they lack is borrowed from the system's faces when first drawn.
// A missing file gives no typeface; the font then falls back to the default.
juce::Typeface::Ptr readTypeface (const juce::File& ttf)
{
    // A packed face whose ascent is not positive is discarded and the .ttf is read instead; an
    // empty or unreadable .ttf gives nullptr.
    if (const auto packed = ttf.withFileExtension ("jucefont"); packed.existsAsFile())
        if (juce::FileInputStream in (packed); in.openedOk())
            if (juce::Typeface::Ptr typeface (new FallbackTypeface (in, SystemGlyphSource::shared())); typeface->getAscent() > 0.0f)
                return typeface;

    juce::MemoryBlock data;
    ttf.loadFileAsData (data);
    return data.getSize() > 0 ? juce::Typeface::createSystemTypefaceFor (data.getData(), data.getSize()) : nullptr;
}
} // namespace

void ResourceLoader::preloadTypefaces (const juce::StringArray& names)
{
    // One worker, one typeface after the other: the framework's font
    // machinery must never run on two threads at once.
    using Jobs = std::vector<std::pair<juce::File, std::promise<juce::Typeface::Ptr>>>;
    auto jobs = std::make_shared<Jobs>();

    for (const auto& name : names)
    {
        // Names already read or already queued are skipped, so a name is never queued twice.
        if (typefaces.count (name) != 0 || typefacesLoading.count (name) != 0)
            continue;

        ++typefaceLoads;
        jobs->emplace_back (folder.getChildFile (name + ".ttf"), std::promise<juce::Typeface::Ptr>());
        typefacesLoading.emplace (name, jobs->back().second.get_future().share());
    }

    if (! jobs->empty())
        workers.emplace_back ([jobs]
                              {
                                  for (auto& [file, promise] : *jobs)
                                      promise.set_value (readTypeface (file)); });
}

void ResourceLoader::waitForTypefaces()
{
    for (auto& [name, loading] : typefacesLoading)
        typefaces.emplace (name, loading.get());

    typefacesLoading.clear();
}

juce::Font ResourceLoader::getResourceFont (const juce::String& name, float height)
{
    waitForTypefaces();
    auto found = typefaces.find (name);

    // A name that was never preloaded is read here, on the calling thread.
    if (found == typefaces.end())
    {
        ++typefaceLoads;
        found = typefaces.emplace (name, readTypeface (folder.getChildFile (name + ".ttf"))).first;
    }

    juce::Font font;

    // A missing typeface leaves the default font, which is still sized and set to plain below.
    if (found->second != nullptr)
        font = juce::Font (found->second);

    font.setHeight (uiScale() * height);
    font.setStyleFlags (juce::Font::plain);
    return font;
}

void ResourceLoader::releaseTypefaces()
{
    finishBackgroundWork();
    // Workers are joined first, so no typeface is still being read when the map is cleared.
    typefaces.clear();
}

//==============================================================================
const juce::File& getResourceFile (const juce::String& name, const juce::String& extension)
{
    return ResourceLoader::getInstance().getResourceFile (name, extension);
}

juce::Image getResourceImage (const juce::String& name, const juce::String& extension)
{
    return ResourceLoader::getInstance().getResourceImage (name, extension);
}

juce::Font getResourceFont (const juce::String& name, float height)
{
    return ResourceLoader::getInstance().getResourceFont (name, height);
}

std::unique_ptr<juce::Drawable> getResourceDrawable (const juce::String& name, const juce::String& extension)
{
    if (const auto picture = getResourceImage (name, extension); picture.isValid())
        return std::make_unique<juce::DrawableImage> (picture);

    return nullptr;
}

namespace
{
// Asked on a worker while the window is built: the answer costs milliseconds.
std::shared_future<bool>& systemFuturaCheck()
{
    // Started by the first call on a thread of its own, and shared, so every later caller sees the
    // same single answer.
    static std::shared_future<bool> check = std::async (std::launch::async, []
                                                        { return SystemFonts::hasFamily ("Futura"); })
                                                .share();
    return check;
}
} // namespace

void lookForSystemFutura()
{
    systemFuturaCheck();
}

juce::Font getFuturaFont (float height, bool bold)
{
    // Read once: the first call blocks until the check finishes, and the result then holds for the
    // whole process.
    static const bool systemHasFutura = systemFuturaCheck().get();

    if (systemHasFutura)
        return juce::Font ("Futura", height, bold ? juce::Font::bold : juce::Font::plain);

    // The shipped face is fetched at height 1 and then resized, so every height shares one cached
    // typeface entry.
    return ResourceLoader::getInstance().getResourceFont (bold ? "BetecknaGS-Bold" : "BetecknaGS", 1.0f).withHeight (height);
}
