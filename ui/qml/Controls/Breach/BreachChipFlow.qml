import QtQuick
import ContextObjects as Cpp

// A breach's data classes as chips, as many as the report keeps, and one more chip that counts the
// classes it left out: a breach may name thousands, and each chip is laid out.
Flow {
    id: root

    // The breach scanner: the classes' names and which are sensitive.
    required property Cpp.BreachScanner scanner
    // The breach, as the scanner's report holds it.
    required property var breach
    property int chipSize: 13

    readonly property int moreCount: root.breach.moreDataClasses || 0

    // What the chips ask of the scanner: here, where qmllint checks the reads, and not in the
    // delegate, where it cannot.
    function chipText(name) {
        return root.scanner.dataClassName(name)
    }

    function chipSensitive(name) {
        return root.scanner.isSensitive(name)
    }

    spacing: 6

    Repeater {
        model: root.breach.data_classes || []

        delegate: BreachChip {
            required property string modelData
            text: root.chipText(modelData)
            sensitive: root.chipSensitive(modelData)
            size: root.chipSize
        }
    }

    BreachChip {
        objectName: "breachMoreDataClasses"
        visible: root.moreCount > 0
        text: qsTr("+%n more", "", root.moreCount)
        size: root.chipSize
    }
}
