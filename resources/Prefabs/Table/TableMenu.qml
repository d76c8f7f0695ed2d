import QtQuick
import Quellmoor

ExitPanel {
    anchors.fill: parent
    visible: false
    unseatBtn: standUp; newTableBtn: newTable; exitBtn: exit; bootAmountText: stakes

    component Entry: Button { width: parent.width; tone: Theme.neutral }

    PopupFrame {
        titleKey: "table_menu_title"
        panelWidth: 760
        panelHeight: entries.height + 196

        Column {
            id: entries
            width: parent.width
            spacing: 18

            Label { id: stakes; width: parent.width; size: Theme.titleSize; weight: Font.Bold; color: Theme.chips }
            Entry { id: standUp; textKey: "table_menu_stand_up"; action: "unseat" }
            Entry { id: newTable; textKey: "table_menu_new_table"; action: "newtable" }
            Row {
                spacing: 18

                Entry { width: 331; textKey: "table_menu_info"; icon: "Icons/info"; action: "info" }
                Entry { width: 331; textKey: "support"; action: "report" }
            }
            Entry { tone: Theme.stop; textKey: "table_menu_leave"; action: "leave" }
            Entry { id: exit; tone: Theme.info; textKey: "table_menu_exit"; action: "exit" }
        }
    }
}
