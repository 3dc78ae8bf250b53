<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CButtonEditorDlg</name>
    <message>
        <source>Button Editor</source>
        <translation>Tasteneditor</translation>
    </message>
    <message>
        <source>Button ID</source>
        <translation>Tasten-ID</translation>
    </message>
    <message>
        <source>Function Selection</source>
        <translation>Funktionsauswahl</translation>
    </message>
    <message>
        <source>     In order to assist you in finding a new function for this button, functions are divided into function groups.  </source>
        <translation>     Damit Sie für diese Taste leichter eine neue Funktion finden, sind die Funktionen in Funktionsgruppen eingeteilt.  </translation>
    </message>
    <message>
        <source>     When you select a function group, a list of functions in that group will be provided for you in the Function drop down box</source>
        <translation>     Wenn Sie eine Funktionsgruppe wählen, zeigt die Auswahlliste „Funktion“ die Funktionen dieser Gruppe</translation>
    </message>
    <message>
        <source>Function Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <source>When no function appears, there is no function in that group currently selected</source>
        <translation>Wird keine Funktion angezeigt, ist in dieser Gruppe keine gewählt</translation>
    </message>
    <message>
        <source>Clear Button Function</source>
        <translation>Funktion löschen</translation>
    </message>
    <message>
        <source>Find function</source>
        <translation>Funktion suchen</translation>
    </message>
    <message>
        <source>name or label</source>
        <translation>Name oder Beschriftung</translation>
    </message>
</context>
<context>
    <name>CButtonIlluminationDlg</name>
    <message>
        <source>Button Illumination Characteristics</source>
        <translation>Tastenbeleuchtung</translation>
    </message>
    <message>
        <source>PWM Value</source>
        <translation>PWM-Wert</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>The value %1 for %2 lies outside its range 0x%3 - 0x%4. Store it anyway?</source>
        <translation>Der Wert %1 für %2 liegt außerhalb seines Bereichs 0x%3 - 0x%4. Trotzdem speichern?</translation>
    </message>
</context>
<context>
    <name>CChassisConnectionDlg</name>
    <message>
        <source>Chassis Connection Attributes</source>
        <translation>Chassis-Verbindungen</translation>
    </message>
    <message>
        <source>Connect Mode</source>
        <translation>Verbindungsart</translation>
    </message>
    <message>
        <source>Startup Actions</source>
        <translation>Beim Start</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Network ID</source>
        <translation>Netzwerkname</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>NMS</source>
        <translation>NMS</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Active %1</source>
        <translation>Aktiv %1</translation>
    </message>
    <message>
        <source>Network ID %1</source>
        <translation>Netzwerkname %1</translation>
    </message>
    <message>
        <source>IP Address %1</source>
        <translation>IP-Adresse %1</translation>
    </message>
    <message>
        <source>Port %1</source>
        <translation>Port %1</translation>
    </message>
    <message>
        <source>Auto Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Auto Fill</source>
        <translation>Auffüllen</translation>
    </message>
</context>
<context>
    <name>CDialogFocus</name>
    <message>
        <source>%1, part %2 of %3</source>
        <translation>%1, Teil %2 von %3</translation>
    </message>
</context>
<context>
    <name>CDocumentMailer</name>
    <message>
        <source>No mail program could be started to send the document (%1). Install xdg-utils and set up a mail program, or attach the saved file by hand.</source>
        <translation>Zum Versenden des Dokuments konnte kein E-Mail-Programm gestartet werden (%1). Installieren Sie xdg-utils und richten Sie ein E-Mail-Programm ein, oder hängen Sie die gespeicherte Datei von Hand an.</translation>
    </message>
    <message>
        <source>xdg-email was not found</source>
        <translation>xdg-email wurde nicht gefunden</translation>
    </message>
    <message>
        <source>The document could not be prepared for mailing: %1</source>
        <translation>Das Dokument konnte nicht für den E-Mail-Versand vorbereitet werden: %1</translation>
    </message>
    <message>
        <source>xdg-email could not be run</source>
        <translation>xdg-email konnte nicht ausgeführt werden</translation>
    </message>
    <message>
        <source>xdg-email ended with exit code %1</source>
        <translation>xdg-email endete mit dem Rückgabewert %1</translation>
    </message>
</context>
<context>
    <name>CFetchWaitDlg</name>
    <message>
        <source>Please Wait for Device Coniguration Extraction</source>
        <translation>Bitte warten: Gerätekonfiguration wird abgerufen</translation>
    </message>
    <message>
        <source>Please wait while device configuration is fetched</source>
        <translation>Bitte warten, die Gerätekonfiguration wird abgerufen</translation>
    </message>
</context>
<context>
    <name>CFunctionTableFileDlg</name>
    <message>
        <source>Function Table File</source>
        <translation>Funktionstabellendatei</translation>
    </message>
    <message>
        <source>The Curent Function File Name</source>
        <translation>Name der aktuellen Funktionsdatei</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wechseln</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Varn Document</source>
        <translation>Varn-Dokument</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Neu	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>Ö&amp;ffnen...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Speichern	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Retrieve Configuration From Target</source>
        <translation>Konfiguration vom Zielgerät abrufen</translation>
    </message>
    <message>
        <source>Send Configuration To Target</source>
        <translation>Konfiguration an Zielgerät senden</translation>
    </message>
    <message>
        <source>Import Target Configuration From File</source>
        <translation>Zielgerätekonfiguration aus Datei importieren</translation>
    </message>
    <message>
        <source>Export Target Configuration To File</source>
        <translation>Zielgerätekonfiguration in Datei exportieren</translation>
    </message>
    <message>
        <source>Import New Function Table File</source>
        <translation>Neue Funktionstabellendatei importieren</translation>
    </message>
    <message>
        <source>Export Function Table</source>
        <translation>Funktionstabelle exportieren</translation>
    </message>
    <message>
        <source>Change Function Table File</source>
        <translation>Funktionstabellendatei wechseln</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Drucken...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Druck&amp;vorschau</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Druck&amp;einrichtung...</translation>
    </message>
    <message>
        <source>Sen&amp;d...</source>
        <translation>Per E-&amp;Mail senden...</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Zuletzt geöffnete Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Button Brightness</source>
        <translation>Tastenhelligkeit</translation>
    </message>
    <message>
        <source>Change PWM LED and Light attributes</source>
        <translation>PWM-Werte der LEDs und der Tastenbeleuchtung ändern</translation>
    </message>
    <message>
        <source>Chassis Connection Attributes</source>
        <translation>Chassis-Verbindungen</translation>
    </message>
    <message>
        <source>Monitor Wall Configuration</source>
        <translation>Monitorwand-Konfiguration</translation>
    </message>
    <message>
        <source>Miscellaneous Parameters</source>
        <translation>Weitere Parameter</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>System Info</source>
        <translation>Systeminformationen</translation>
    </message>
    <message>
        <source>Show System information for current configuration</source>
        <translation>Systeminformationen der aktuellen Konfiguration anzeigen</translation>
    </message>
    <message>
        <source>Communications</source>
        <translation>Kommunikation</translation>
    </message>
    <message>
        <source>Select Target to Configure</source>
        <translation>Zu konfigurierendes Zielgerät wählen</translation>
    </message>
    <message>
        <source>Show Target Info</source>
        <translation>Zielgerät-Informationen anzeigen</translation>
    </message>
    <message>
        <source>Specify Target IP Address</source>
        <translation>IP-Adresse des Zielgeräts festlegen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Hilfethemen</translation>
    </message>
    <message>
        <source>&amp;About Varnel...</source>
        <translation>Ü&amp;ber Varnel...</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>%1 is already open in another Varnel window. Do you want to open it here too?</source>
        <translation>%1 ist bereits in einem anderen Varnel-Fenster geöffnet. Möchten Sie es auch hier öffnen?</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Varnel Help</source>
        <translation>Varnel-Hilfe</translation>
    </message>
    <message>
        <source>About Varnel</source>
        <translation>Über Varnel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Varnel&lt;/b&gt;&lt;br&gt;Version %1&lt;br&gt;&lt;br&gt;Configures the button panel of a broadcast master-control installation.&lt;br&gt;&lt;br&gt;Built with Qt %2.</source>
        <translation>&lt;b&gt;Varnel&lt;/b&gt;&lt;br&gt;Version %1&lt;br&gt;&lt;br&gt;Konfiguriert das Tastenfeld einer Sendeablauf-Regie (Master Control).&lt;br&gt;&lt;br&gt;Erstellt mit Qt %2.</translation>
    </message>
    <message>
        <source>Varnel is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License, version 3 or (at your option) any later version.</source>
        <translation>Varnel ist freie Software: Sie können es unter den Bedingungen der GNU General Public License, Version 3 oder (nach Ihrer Wahl) jeder späteren Version, weitergeben und/oder verändern.</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Über &amp;Qt</translation>
    </message>
</context>
<context>
    <name>CMiscParametersDlg</name>
    <message>
        <source>Miscellaneous Parameters</source>
        <translation>Weitere Parameter</translation>
    </message>
    <message>
        <source>Maintenance Screen Password:</source>
        <translation>Passwort der Wartungsseite:</translation>
    </message>
    <message>
        <source>System Log Server:</source>
        <translation>Syslog-Server:</translation>
    </message>
    <message>
        <source>Audio Pot Linked:</source>
        <translation>Audioregler gekoppelt:</translation>
    </message>
</context>
<context>
    <name>CMonitorWallDlg</name>
    <message>
        <source>Check this field to enable Monitor Wall configuration.</source>
        <translation>Aktivieren Sie dieses Feld, um die Monitorwand zu konfigurieren.</translation>
    </message>
    <message>
        <source>Select this option to use a network name to specify the network address.</source>
        <translation>Wählen Sie diese Option, um die Netzwerkadresse über einen Netzwerknamen anzugeben.</translation>
    </message>
    <message>
        <source>Select this option to use an IP address  to specify the network address.</source>
        <translation>Wählen Sie diese Option, um die Netzwerkadresse über eine IP-Adresse anzugeben.</translation>
    </message>
    <message>
        <source>Enter the Network Name.</source>
        <translation>Geben Sie den Netzwerknamen ein.</translation>
    </message>
    <message>
        <source>Enter an IP Address.</source>
        <translation>Geben Sie eine IP-Adresse ein.</translation>
    </message>
    <message>
        <source>Check this box to automatically connect at startup.</source>
        <translation>Aktivieren Sie dieses Feld, um beim Start automatisch zu verbinden.</translation>
    </message>
    <message>
        <source>Check a channel box to enable the channel.</source>
        <translation>Aktivieren Sie das Feld eines Kanals, um den Kanal einzuschalten.</translation>
    </message>
    <message>
        <source>Enter a number from 0 to 2000 for the source.  Typical source numbers are less than 200.</source>
        <translation>Geben Sie für die Quelle eine Zahl von 0 bis 2000 ein.  Übliche Quellennummern liegen unter 200.</translation>
    </message>
    <message>
        <source>Enter a number from 0 to 2000 for the destination. Typical destination numbers are less than 200.</source>
        <translation>Geben Sie für das Ziel eine Zahl von 0 bis 2000 ein. Übliche Zielnummern liegen unter 200.</translation>
    </message>
    <message>
        <source>Enter a number from 1 to 16 for the level.</source>
        <translation>Geben Sie für die Ebene eine Zahl von 1 bis 16 ein.</translation>
    </message>
    <message>
        <source>Enter a port number.</source>
        <translation>Geben Sie eine Portnummer ein.</translation>
    </message>
    <message>
        <source>Program Video</source>
        <translation>Programm Video</translation>
    </message>
    <message>
        <source>Program Audio</source>
        <translation>Programm Audio</translation>
    </message>
    <message>
        <source>Preset Video</source>
        <translation>Vorwahl Video</translation>
    </message>
    <message>
        <source>Preset Audio</source>
        <translation>Vorwahl Audio</translation>
    </message>
    <message>
        <source>Monitor Wall Configuration</source>
        <translation>Monitorwand-Konfiguration</translation>
    </message>
    <message>
        <source>Connection Information</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Router Configuration</source>
        <translation>Kreuzschienen-Konfiguration</translation>
    </message>
    <message>
        <source>Channel Enabled</source>
        <translation>Kanal aktiv</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Ebene</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>NMS</source>
        <translation>NMS</translation>
    </message>
    <message>
        <source>Network ID:</source>
        <translation>Netzname:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP-Adresse:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Auto Connect at Startup</source>
        <translation>Beim Start verbinden</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Kanal %1</translation>
    </message>
    <message>
        <source>%1 %2, Channel %3</source>
        <translation>%1 %2, Kanal %3</translation>
    </message>
</context>
<context>
    <name>COkCancelDlg</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CProgramWaitDlg</name>
    <message>
        <source>Please Wait for Device Programming</source>
        <translation>Bitte warten: Gerät wird programmiert</translation>
    </message>
    <message>
        <source>Please wait while device is programmed</source>
        <translation>Bitte warten, das Gerät wird programmiert</translation>
    </message>
    <message>
        <source>The configuration was sent. Waiting for the panel to confirm that it took it...</source>
        <translation>Die Konfiguration wurde gesendet. Warten auf die Bestätigung des Bedienfelds...</translation>
    </message>
</context>
<context>
    <name>CSelectPanelDlg</name>
    <message>
        <source>Select Panel To Configure</source>
        <translation>Zu konfigurierendes Bedienfeld wählen</translation>
    </message>
    <message>
        <source>Panel name</source>
        <translation>Name des Bedienfelds</translation>
    </message>
    <message>
        <source>Panels on the network</source>
        <translation>Bedienfelder im Netzwerk</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>Subnetzmaske</translation>
    </message>
    <message>
        <source>Refresh List</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Target Name</source>
        <translation>Name des Zielgeräts</translation>
    </message>
    <message>
        <source>Traget IP Address</source>
        <translation>Ziel-IP-Adresse</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Target Type</source>
        <translation>Gerätetyp</translation>
    </message>
    <message>
        <source>Target Family</source>
        <translation>Geräteklasse</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Geräteinfo</translation>
    </message>
    <message>
        <source>Please wait while the devices on the network answer the roll call</source>
        <translation>Bitte warten, bis die Geräte im Netzwerk auf den Rundruf antworten</translation>
    </message>
    <message>
        <source>You must select a device to show information for</source>
        <translation>Wählen Sie das Gerät, dessen Informationen angezeigt werden sollen</translation>
    </message>
</context>
<context>
    <name>CSystemInfoDlg</name>
    <message>
        <source>System Information</source>
        <translation>Systeminformationen</translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>System Name</source>
        <translation>Systemname</translation>
    </message>
    <message>
        <source>File Date</source>
        <translation>Dateidatum</translation>
    </message>
    <message>
        <source>File Format</source>
        <translation>Dateiformat</translation>
    </message>
    <message>
        <source>File Revision</source>
        <translation>Dateiversion</translation>
    </message>
</context>
<context>
    <name>CTargetAddressDlg</name>
    <message>
        <source>Target IP Address</source>
        <translation>IP-Adresse des Zielgeräts</translation>
    </message>
    <message>
        <source>The Target IP address is the IP address of the master control panel we are programming.</source>
        <translation>Die Ziel-IP-Adresse ist die IP-Adresse des zu programmierenden Bedienfelds.</translation>
    </message>
    <message>
        <source>Enter Target IP Address</source>
        <translation>Ziel-IP-Adresse</translation>
    </message>
    <message>
        <source>Target IP Port</source>
        <translation>Ziel-IP-Port</translation>
    </message>
</context>
<context>
    <name>CTargetDescriptionDlg</name>
    <message>
        <source>Target Description</source>
        <translation>Zielgerät</translation>
    </message>
    <message>
        <source>Target name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>Target IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Target Type</source>
        <translation>Gerätetyp</translation>
    </message>
    <message>
        <source>Target Family</source>
        <translation>Geräteklasse</translation>
    </message>
</context>
<context>
    <name>CTransferCommands</name>
    <message>
        <source>Data file(*.dat)</source>
        <translation>Datendatei(*.dat)</translation>
    </message>
    <message>
        <source>All files(*.*)</source>
        <translation>Alle Dateien(*.*)</translation>
    </message>
    <message>
        <source>%1 port %2</source>
        <translation>%1 Port %2</translation>
    </message>
    <message>
        <source>Retrieve Configuration From Target</source>
        <translation>Konfiguration vom Zielgerät abrufen</translation>
    </message>
    <message>
        <source>Retrieved %1 bytes from %2</source>
        <translation>%1 Bytes von %2 abgerufen</translation>
    </message>
    <message>
        <source>Sent %1 bytes to %2</source>
        <translation>%1 Bytes an %2 gesendet</translation>
    </message>
    <message>
        <source>Import Configuration File</source>
        <translation>Konfigurationsdatei importieren</translation>
    </message>
    <message>
        <source>Import Target Configuration</source>
        <translation>Zielgerätekonfiguration importieren</translation>
    </message>
    <message>
        <source>Imported the configuration from %1</source>
        <translation>Konfiguration aus %1 importiert</translation>
    </message>
    <message>
        <source>Export to Configuration File</source>
        <translation>In Konfigurationsdatei exportieren</translation>
    </message>
    <message>
        <source>Exported the configuration to %1 (%2 bytes)</source>
        <translation>Konfiguration nach %1 exportiert (%2 Bytes)</translation>
    </message>
</context>
<context>
    <name>CVarnelApp</name>
    <message>
        <source>Please Wait</source>
        <translation>Bitte warten</translation>
    </message>
    <message>
        <source>Please wait while devices on the network answer</source>
        <translation>Bitte warten, bis die Geräte im Netzwerk antworten</translation>
    </message>
</context>
<context>
    <name>CVarnelView</name>
    <message>
        <source>Panel</source>
        <translation>Bedienfeld</translation>
    </message>
    <message>
        <source>No function</source>
        <translation>Keine Funktion</translation>
    </message>
    <message>
        <source>Button %1, %2</source>
        <translation>Taste %1, %2</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Taste %1</translation>
    </message>
    <message>
        <source>Group %1, operation code %2</source>
        <translation>Gruppe %1, Operationscode %2</translation>
    </message>
    <message>
        <source>Clear button %1</source>
        <translation>Taste %1 löschen</translation>
    </message>
    <message>
        <source>Assign %1 to button %2</source>
        <translation>%1 auf Taste %2 legen</translation>
    </message>
    <message>
        <source>Copy Function</source>
        <translation>Funktion kopieren</translation>
    </message>
    <message>
        <source>Paste Function</source>
        <translation>Funktion einfügen</translation>
    </message>
    <message>
        <source>Clear Function</source>
        <translation>Funktion löschen</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Bearbeiten…</translation>
    </message>
</context>
<context>
    <name>CWaitDlg</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CoreMessages</name>
    <message>
        <source>Device %s not does not exist on network</source>
        <translation>Gerät %s ist im Netzwerk nicht vorhanden</translation>
    </message>
    <message>
        <source>Error establishing connection to Target</source>
        <translation>Fehler beim Verbindungsaufbau zum Zielgerät</translation>
    </message>
    <message>
        <source>Connection to Target over ethernet failed</source>
        <translation>Die Ethernet-Verbindung zum Zielgerät ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>ERROR: Could not open file %s</source>
        <translation>FEHLER: Datei %s konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>ERROR: Could not write file %s</source>
        <translation>FEHLER: Datei %s konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The send file could not be written: %s</source>
        <translation>Die Sendedatei konnte nicht geschrieben werden: %s</translation>
    </message>
    <message>
        <source>Error Sending Data Request Opcode to Target</source>
        <translation>Fehler beim Senden des Datenanforderungs-Opcodes an das Zielgerät</translation>
    </message>
    <message>
        <source>Error: Did not understand the receive data opcode from the target</source>
        <translation>Fehler: Der Empfangsdaten-Opcode des Zielgeräts wurde nicht verstanden</translation>
    </message>
    <message>
        <source>Expected Data transfer Opcode %x.  Received %x</source>
        <translation>Erwartet wurde der Datenübertragungs-Opcode %x.  Empfangen: %x</translation>
    </message>
    <message>
        <source>The target announced a message length of %u bytes, less than the %u bytes of its header</source>
        <translation>Das Zielgerät kündigte eine Nachrichtenlänge von %u Bytes an, weniger als die %u Bytes seines Kopfes</translation>
    </message>
    <message>
        <source>The target closed the connection after %zu of %zu bytes of the configuration file</source>
        <translation>Das Zielgerät hat die Verbindung nach %zu von %zu Bytes der Konfigurationsdatei geschlossen</translation>
    </message>
    <message>
        <source>Error receiving the configuration file from the target (%zu of %zu bytes): %s</source>
        <translation>Fehler beim Empfang der Konfigurationsdatei vom Zielgerät (%zu von %zu Bytes): %s</translation>
    </message>
    <message>
        <source>Temporary configuration file could not be opened</source>
        <translation>Die temporäre Konfigurationsdatei konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Could not open config file</source>
        <translation>Die Konfigurationsdatei konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>The configuration file has %zu bytes; at most %zu bytes can be sent to the target. Nothing was sent.</source>
        <translation>Die Konfigurationsdatei hat %zu Bytes; an das Zielgerät können höchstens %zu Bytes gesendet werden. Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>Config file did not transfer properly: %d out of %d bytes transferred; Error = %x, Retry Count = %d</source>
        <translation>Die Konfigurationsdatei wurde nicht vollständig übertragen: %d von %d Bytes übertragen; Fehler = %x, Wiederholungen = %d</translation>
    </message>
    <message>
        <source>Error receiving operation status block</source>
        <translation>Fehler beim Empfang des Statusblocks</translation>
    </message>
    <message>
        <source>Timed out after %s %s</source>
        <translation>Zeitüberschreitung nach %s %s</translation>
    </message>
    <message>
        <source>The transfer did not finish within its limit of %s; stopped %s</source>
        <translation>Die Übertragung wurde nicht innerhalb ihres Zeitlimits von %s beendet; abgebrochen %s</translation>
    </message>
    <message>
        <source>Cancelled %s</source>
        <translation>Abgebrochen %s</translation>
    </message>
    <message>
        <source>while looking for the target on the network</source>
        <translation>bei der Suche nach dem Zielgerät im Netzwerk</translation>
    </message>
    <message>
        <source>while connecting to the target at %s port %d</source>
        <translation>beim Verbinden mit dem Zielgerät unter %s Port %d</translation>
    </message>
    <message>
        <source>while sending the request for the configuration file to the target</source>
        <translation>beim Senden der Anforderung der Konfigurationsdatei an das Zielgerät</translation>
    </message>
    <message>
        <source>while waiting for the target to answer the request</source>
        <translation>beim Warten auf die Antwort des Zielgeräts</translation>
    </message>
    <message>
        <source>while receiving the configuration file from the target (%zu of %zu bytes)</source>
        <translation>beim Empfang der Konfigurationsdatei vom Zielgerät (%zu von %zu Bytes)</translation>
    </message>
    <message>
        <source>while sending the configuration file to the target (%zu of %zu bytes)</source>
        <translation>beim Senden der Konfigurationsdatei an das Zielgerät (%zu von %zu Bytes)</translation>
    </message>
    <message>
        <source>while waiting for the operation status block from the target</source>
        <translation>beim Warten auf den Statusblock des Zielgeräts</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 Sekunde</translation>
    </message>
    <message>
        <source>%d seconds</source>
        <translation>%d Sekunden</translation>
    </message>
    <message>
        <source>%d ms</source>
        <translation>%d ms</translation>
    </message>
    <message>
        <source>Error fetching configuration file from target</source>
        <translation>Fehler beim Abrufen der Konfigurationsdatei vom Zielgerät</translation>
    </message>
    <message>
        <source>Error Sending configuration file to target</source>
        <translation>Fehler beim Senden der Konfigurationsdatei an das Zielgerät</translation>
    </message>
    <message>
        <source>Could not connect to %s port %d: %s.</source>
        <translation>Keine Verbindung zu %s Port %d: %s.</translation>
    </message>
    <message>
        <source>Cannot Find Target Device from saved file %s</source>
        <translation>Das Zielgerät %s aus der gespeicherten Datei wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Cannot Find Target %s</source>
        <translation>Zielgerät %s nicht gefunden</translation>
    </message>
    <message>
        <source>The copied function %s (group %d, operation code %d) is not in the function table of this document. The button was not changed.</source>
        <translation>Die kopierte Funktion %s (Gruppe %d, Operationscode %d) ist nicht in der Funktionstabelle dieses Dokuments. Die Taste wurde nicht geändert.</translation>
    </message>
    <message>
        <source>Cannot save the document %s: %s.</source>
        <translation>Das Dokument %s kann nicht gespeichert werden: %s.</translation>
    </message>
    <message>
        <source>Cannot open the document %s: %s.</source>
        <translation>Das Dokument %s kann nicht geöffnet werden: %s.</translation>
    </message>
    <message>
        <source>Cannot open the document %s: it is damaged or not a Varnel document (%s).</source>
        <translation>Das Dokument %s kann nicht geöffnet werden: Es ist beschädigt oder kein Varnel-Dokument (%s).</translation>
    </message>
    <message>
        <source>File %s cannot be opened for parsing from target</source>
        <translation>Die Datei %s des Zielgeräts kann zum Einlesen nicht geöffnet werden</translation>
    </message>
    <message>
        <source>File %s could not be opened</source>
        <translation>Die Datei %s konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>there is no private folder for the send file</source>
        <translation>es gibt keinen privaten Ordner für die Sendedatei</translation>
    </message>
    <message>
        <source>The networking file cannot be read: %s</source>
        <translation>Die Netzwerkdatei kann nicht gelesen werden: %s</translation>
    </message>
    <message>
        <source>Unknown keyword in Function Definition File line %d: %s</source>
        <translation>Unbekanntes Schlüsselwort in der Funktionsdefinitionsdatei, Zeile %d: %s</translation>
    </message>
    <message>
        <source>Can&apos;t open a function definition file.  Setting defaults function list.</source>
        <translation>Die Funktionsdefinitionsdatei kann nicht geöffnet werden.  Die Standard-Funktionsliste wird verwendet.</translation>
    </message>
    <message>
        <source>New function file %s could not be opened</source>
        <translation>Die neue Funktionsdatei %s konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>es wurde kein Dateiname angegeben</translation>
    </message>
    <message>
        <source>Error: Too many function definitions</source>
        <translation>Fehler: Zu viele Funktionsdefinitionen</translation>
    </message>
    <message>
        <source>Error: Too many function definitions (%d not added)</source>
        <translation>Fehler: Zu viele Funktionsdefinitionen (%d nicht hinzugefügt)</translation>
    </message>
    <message>
        <source>Function Table File</source>
        <translation>Funktionstabellendatei</translation>
    </message>
    <message>
        <source>Function Table File Export</source>
        <translation>Funktionstabelle exportieren</translation>
    </message>
    <message>
        <source>Data file(*.txt)</source>
        <translation>Datendatei(*.txt)</translation>
    </message>
    <message>
        <source>Text file(*.txt)</source>
        <translation>Textdatei(*.txt)</translation>
    </message>
    <message>
        <source>All files(*.*)</source>
        <translation>Alle Dateien(*.*)</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Bitte geben Sie eine ganze Zahl ein.</translation>
    </message>
</context>
</TS>
