// Stands in for the framework's juce_gui_extra header in the GUI-free core (the data,
// the instrument's link and the editor's session, and the companion tool):
// that code must build and run without a window.
#error "juce_gui_extra is a GUI module: the GUI-free core (src/model, src/device, src/session) cannot include it"
