#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <future>
#include <thread>
#include <vector>

#include <functional>
#include <map>

/** Turns short resource names ("Knob", "LCDFont") into the files, images and
    fonts of the folder "Resources" beside the executable, picking "@2x"
    pictures on a high-density main display. What it resolves is kept for
    the life of the process.
*/
class ResourceLoader final
{
public:
    //==============================================================================
    /** The display scale of the main display; 1.0 without a display. */
    using ScaleSource = std::function<double()>;

    ResourceLoader (juce::File resourceFolder, ScaleSource displayScale, std::function<float()> uiScale);
    ~ResourceLoader();

    /** The process-wide loader: the process's resource folder, the real
        display and the editor's UI scale.
    */
    static ResourceLoader& getInstance();

    /** The file chosen for a name on its first request (the density the
        main display needs); later requests get the same file whatever
        extension they ask for.
    */
    const juce::File& getResourceFile (const juce::String& name, const juce::String& extension);

    /** The decoded picture of getResourceFile (null when missing or undecodable). */
    juce::Image getResourceImage (const juce::String& name, const juce::String& extension);

    /** Starts decoding pictures on worker threads while the caller goes on
        (the window's first frame needs them), at the density a pixel scale
        needs; getResourceImage or getPicture of one of them then waits for
        it instead of decoding it again.
    */
    void preloadPictures (const juce::StringArray& names, float pixelsPerDesignPixel);

    /** The same for pictures of several densities, decoded in the order given. */
    void preloadPictures (const std::vector<std::pair<juce::String, float>>& pictures);

    //==============================================================================
    /** The densities a picture is drawn in: "NAME.png", "NAME@2x.png", "NAME@3x.png". */
    static constexpr int finestDensity = 3;

    /** The density a drawing needs: the smallest the folder holds with at
        least that many pixels per design pixel, otherwise its finest (1 when
        it holds none).
    */
    int densityFor (const juce::String& name, float pixelsPerDesignPixel);

    /** A picture at a density (null when missing or undecodable). */
    juce::Image getPicture (const juce::String& name, int density);

    /** A picture's size at the design density, read from its file's header
        without decoding it (0 x 0 when missing).
    */
    juce::Point<int> getPictureSize (const juce::String& name);

    /** Starts reading typefaces, in order, on one worker thread. A face read
        from a ".ttf" goes through the framework's font machinery, which is not
        safe on two threads at once: waitForTypefaces must run before anything
        else uses a font.
    */
    void preloadTypefaces (const juce::StringArray& names);
    void waitForTypefaces();

    /** Waits until every picture being preloaded is decoded; they stay ready. */
    void waitForImages() const;

    /** Waits for every worker (at shutdown, and before the loader goes). */
    void finishBackgroundWork();

    /** A plain font on the typeface "name.ttf", at the design height times the UI scale. */
    juce::Font getResourceFont (const juce::String& name, float height);

    /** Releases every cached typeface (at shutdown). */
    void releaseTypefaces();

    juce::File getResourceFolder() const { return folder; }

    /** How many times a typeface file was read (for tests). */
    int getNumTypefaceLoads() const noexcept { return typefaceLoads; }

    /** The main display's scale factor, 1.0 without a display. */
    static double mainDisplayScale();

private:
    juce::File folder;
    ScaleSource displayScale;
    std::function<float()> uiScale;
    juce::File pictureFile (const juce::String& name, int density) const;
    juce::Image decoded (const juce::File&);

    std::map<juce::String, juce::File> files;
    std::map<juce::String, int> densities; // bit d set: the folder holds density d
    std::map<juce::String, juce::Point<int>> pictureSizes;
    std::map<juce::String, juce::Typeface::Ptr> typefaces;
    std::map<juce::String, std::shared_future<juce::Image>> preloading;
    std::map<juce::String, std::shared_future<juce::Typeface::Ptr>> typefacesLoading;
    std::vector<std::thread> workers;
    int typefaceLoads = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ResourceLoader)
};

//==============================================================================
/** The process-wide loader's operations, as the components call them. */
const juce::File& getResourceFile (const juce::String& name, const juce::String& extension);
juce::Image getResourceImage (const juce::String& name, const juce::String& extension);
juce::Font getResourceFont (const juce::String& name, float height);

/** A window's background picture as a drawable, decoded once for every
    opening (through getResourceImage); nullptr when it cannot be loaded.
*/
std::unique_ptr<juce::Drawable> getResourceDrawable (const juce::String& name, const juce::String& extension);

/** The captions' typeface "Futura" at a pixel height: the system's own when
    it has one, otherwise the geometric face of that family shipped in the
    resource folder ("BetecknaGS").
*/
juce::Font getFuturaFont (float height, bool bold = false);

/** Starts asking the system for "Futura" in the background, so that the
    first getFuturaFont finds the answer ready.
*/
void lookForSystemFutura();
