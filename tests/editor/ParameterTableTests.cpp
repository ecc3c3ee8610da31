// The one parameter table joins every parameter's facts; a typo in a name
// would otherwise fail silently.

#include "appearance/DesignLayout.h"
#include "device/ControllerMap.h"
#include "model/ParameterTable.h"
#include "model/PresetFields.h"

#include <gtest/gtest.h>

#include <set>

// Walks the whole table once and checks each entry against the layouts, the preset record and the
// controller map, so a misspelt name shows up here.
TEST (ParameterTable, EveryParameterHasAFieldADescriptorAndAPlace)
{
    using namespace DesignLayout;
    // Controller numbers seen so far; a second entry using the same one fails the insert below.
    std::set<int> descriptors;
    // Preset fields claimed by a control, counted at the end against the record's field list.
    std::set<std::string> fields;

    for (const auto& p : ParameterTable::parameters())
    {
        SCOPED_TRACE (p.controlName);

        // The union is empty only when none of the four layouts has a rectangle under this name.
        const auto place = boundsOf (Main::children, p.controlName).getUnion (boundsOf (Basic::children, p.controlName)).getUnion (boundsOf (Advanced::children, p.controlName)).getUnion (boundsOf (Global::children, p.controlName));
        EXPECT_FALSE (place.isEmpty()) << "no layout rectangle";
        EXPECT_LT (p.minimum, p.maximum);

        if (p.presetField != nullptr)
        {
            const auto* field = findPresetField (p.presetField);
            ASSERT_NE (field, nullptr) << "no preset field " << p.presetField;
            // The control's range must fit inside what the record field can hold.
            EXPECT_LE (p.maximum, field->maximum);
            EXPECT_TRUE (fields.insert (p.presetField).second) << "two controls edit " << p.presetField;
        }

        // The effect reaches the instrument as its name, every other parameter as a controller.
        if (std::string_view (p.controlName) == "Effect Name")
        {
            EXPECT_EQ (p.descriptor, 0);
            continue;
        }

        // 0xb0 is the MIDI control change status, so every other parameter is sent as a
        // controller.
        EXPECT_EQ (ControllerMap::statusOf (p.descriptor), 0xb0);
        EXPECT_TRUE (descriptors.insert (ControllerMap::controllerOf (p.descriptor)).second) << "controller used twice";

        if (ControllerMap::isFourteenBit (p.descriptor))
        {
            // A wide value's low half goes on the controller 32 above its high one, for example 12
            // and 44.
            EXPECT_EQ (ControllerMap::lowControllerOf (p.descriptor), ControllerMap::controllerOf (p.descriptor) + 32);
        }

        // Looking the descriptor up by name must give the table's own entry; an unknown name gives
        // 0, as the last check shows.
        EXPECT_EQ (ControllerMap::descriptorFor (p.controlName), p.descriptor);
    }

    // Every field of the record but the pass-through notes has its control.
    EXPECT_EQ (fields.size(), presetFields().size() - 2);
    EXPECT_EQ (ControllerMap::descriptorFor ("No Such Control"), 0);
}

TEST (ParameterTable, EachUnitReadsTheValueInItsDisplayedRange)
{
    const struct
    {
        const char* control;
        int value;
        std::optional<juce::String> text;
    } cases[] = {
        { "Filter Cutoff", 0, "0.00 %" },
        { "Filter Pitch Track", 0, "-800 %" },
        { "Volume Filter Cutoff", 16383, "100 %" },
        { "Scan Amount", 8192, "1.00" },
        { "Scan Rate", 16383, "32.0 Hz" },
        { "Delay Time", 8192, "500 ms" },
        { "Transpose", 127, "63 Semitones" },
        { "Low Note", 60, std::nullopt },
        { "Scale", 3, std::nullopt },
    };

    // A nullopt text means the unit has no text form here, as for the note and scale choices.
    for (const auto& c : cases)
        EXPECT_EQ (ParameterTable::displayText (*ParameterTable::find (c.control), c.value), c.text) << c.control << " " << c.value;

    const auto& transpose = *ParameterTable::find ("Transpose");

    // The shown transposition is the stored value minus 64: 0 reads -64, 64 reads 0, 127 reads 63.
    for (const auto& [value, displayed] : { std::pair { 0, -64 }, { 64, 0 }, { 127, 63 } })
        EXPECT_EQ (ParameterTable::displayedValue (transpose, value), displayed) << value;
}
