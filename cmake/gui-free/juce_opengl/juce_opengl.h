// Stands in for the framework's juce_opengl header in the GUI-free core (the
// platform seams, the data, the instrument's link and the editor's session,
// the companion tool and their tests): that code must build and run without
// a window.
#error "juce_opengl is a GUI module: the GUI-free core (src/platform, src/model, src/device, src/session) cannot include it"
