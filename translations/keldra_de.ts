<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CAppAboutDlg</name>
    <message>
        <source>About Keldra</source>
        <translation>Über Keldra</translation>
    </message>
    <message>
        <source>Your cards and passwords,
kept in one sealed wallet.</source>
        <translation>Ihre Karten und Passwörter,
sicher in einer versiegelten Brieftasche.</translation>
    </message>
    <message>
        <source>Opens in the browser</source>
        <translation>Öffnet sich im Browser</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CCardCopyCommands</name>
    <message>
        <source>Nothing to copy: no card is selected</source>
        <translation>Nichts zu kopieren: Keine Karte ausgewählt</translation>
    </message>
    <message>
        <source>Nothing to copy: &quot;%1&quot; has no password or PIN</source>
        <translation>Nichts zu kopieren: „%1“ hat kein Passwort und keine PIN</translation>
    </message>
    <message>
        <source>Nothing to copy: &quot;%1&quot; has no user name or number</source>
        <translation>Nichts zu kopieren: „%1“ hat keinen Benutzernamen und keine Nummer</translation>
    </message>
    <message>
        <source>Nothing to open: no card is selected</source>
        <translation>Nichts zu öffnen: Keine Karte ausgewählt</translation>
    </message>
    <message>
        <source>Nothing to open: &quot;%1&quot; has no web or mail address</source>
        <translation>Nichts zu öffnen: „%1“ hat keine Web- oder E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Nothing to copy: &quot;%1&quot; has no one-time code</source>
        <translation>Nichts zu kopieren: „%1“ hat keinen Einmalcode</translation>
    </message>
    <message>
        <source>One-time code</source>
        <translation>Einmalcode</translation>
    </message>
</context>
<context>
    <name>CCardFreeFormShow</name>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
</context>
<context>
    <name>CCardKindPage</name>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
</context>
<context>
    <name>CCardMedia</name>
    <message>
        <source>Top left</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Kacheln</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Verknüpfen</translation>
    </message>
    <message>
        <source>Unlink </source>
        <translation>Lösen </translation>
    </message>
    <message>
        <source>Unlink picture</source>
        <translation>Bild lösen</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>Anordnung</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Klang</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Play On Open</source>
        <translation>Beim Öffnen abspielen</translation>
    </message>
    <message>
        <source>Unlink sound</source>
        <translation>Klang lösen</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Change picture</source>
        <translation>Bild ändern</translation>
    </message>
    <message>
        <source>Link picture</source>
        <translation>Bild verknüpfen</translation>
    </message>
    <message>
        <source>Change sound</source>
        <translation>Klang ändern</translation>
    </message>
    <message>
        <source>Link sound</source>
        <translation>Klang verknüpfen</translation>
    </message>
</context>
<context>
    <name>CCardProperties</name>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Card Color</source>
        <translation>Kartenfarbe</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Show Icon</source>
        <translation>Symbol zeigen</translation>
    </message>
    <message>
        <source>Hiddens</source>
        <translation>Verborgene Felder</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
</context>
<context>
    <name>CCardSheet</name>
    <message>
        <source>Card pages</source>
        <translation>Kartenseiten</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Medien</translation>
    </message>
    <message>
        <source>Set up one-time code...</source>
        <translation>Einmalcode einrichten...</translation>
    </message>
    <message>
        <source>Set up one-time code</source>
        <translation>Einmalcode einrichten</translation>
    </message>
</context>
<context>
    <name>CCardView</name>
    <message>
        <source>Card</source>
        <translation>Karte</translation>
    </message>
</context>
<context>
    <name>CCreateCategoryDlg</name>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Verschlüsseln</translation>
    </message>
    <message>
        <source>Change default card icon</source>
        <translation>Symbol der Standardkarte ändern</translation>
    </message>
    <message>
        <source>Change category icon</source>
        <translation>Kategoriesymbol ändern</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Default Card:</source>
        <translation>Standardkarte:</translation>
    </message>
    <message>
        <source>Category Icon:</source>
        <translation>Kategoriesymbol:</translation>
    </message>
</context>
<context>
    <name>CEnterPasswordDlg</name>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Enter password:</source>
        <translation>Passwort eingeben:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Passwort bestätigen:</translation>
    </message>
    <message>
        <source>Old password:</source>
        <translation>Altes Passwort:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Neues Passwort:</translation>
    </message>
    <message>
        <source>For the wallet “%1”
in %2</source>
        <translation>Für die Brieftasche „%1“
in %2</translation>
    </message>
</context>
<context>
    <name>CFloatEdit</name>
    <message>
        <source>The number must be smaller than %f</source>
        <translation>Die Zahl muss kleiner sein als %f</translation>
    </message>
    <message>
        <source>The number must be greater than %f</source>
        <translation>Die Zahl muss größer sein als %f</translation>
    </message>
</context>
<context>
    <name>CGeneratorOptions</name>
    <message>
        <source>&amp;Digits (0-9)</source>
        <translation>&amp;Ziffern (0-9)</translation>
    </message>
    <message>
        <source>Lo&amp;wer-case letters (a-z)</source>
        <translation>&amp;Kleinbuchstaben (a-z)</translation>
    </message>
    <message>
        <source>&amp;Upper-case letters (A-Z)</source>
        <translation>&amp;Großbuchstaben (A-Z)</translation>
    </message>
    <message>
        <source>&amp;Symbols (!#%...)</source>
        <translation>&amp;Sonderzeichen (!#%...)</translation>
    </message>
    <message>
        <source>PIN generator options</source>
        <translation>Optionen des PIN-Generators</translation>
    </message>
    <message>
        <source>Password generator options</source>
        <translation>Optionen des Passwortgenerators</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>&amp;Passwort</translation>
    </message>
    <message>
        <source>Pass&amp;phrase</source>
        <translation>Pass&amp;phrase</translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <translation>&amp;Länge:</translation>
    </message>
    <message>
        <source>Leave out &amp;look-alikes (0 O o I l 1 |)</source>
        <translation>&amp;Verwechselbare Zeichen weglassen (0 O o I l 1 |)</translation>
    </message>
    <message>
        <source>&amp;Words:</source>
        <translation>&amp;Wörter:</translation>
    </message>
</context>
<context>
    <name>CHealthReportDlg</name>
    <message numerus="yes">
        <source>%n cards checked: %1.</source>
        <translation>
            <numerusform>%n Karte geprüft: %1.</numerusform>
            <numerusform>%n Karten geprüft: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n findings</source>
        <translation>
            <numerusform>%n Befund</numerusform>
            <numerusform>%n Befunde</numerusform>
        </translation>
    </message>
    <message>
        <source>Breaches were not looked up: choose a breach list or turn on the online lookup.</source>
        <translation>Datenlecks wurden nicht geprüft: Wählen Sie eine Leckliste oder schalten Sie die Online-Abfrage ein.</translation>
    </message>
    <message>
        <source>Breaches were looked up online at %1.</source>
        <translation>Datenlecks wurden online bei %1 geprüft.</translation>
    </message>
    <message numerus="yes">
        <source>%n cards of locked categories were not checked (they open with the wallet&apos;s password).</source>
        <translation>
            <numerusform>%n Karte in gesperrten Kategorien wurde nicht geprüft (sie öffnen sich mit dem Passwort der Brieftasche).</numerusform>
            <numerusform>%n Karten in gesperrten Kategorien wurden nicht geprüft (sie öffnen sich mit dem Passwort der Brieftasche).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Keldra Help</source>
        <translation>Keldra-Hilfe</translation>
    </message>
    <message>
        <source>Search the help</source>
        <translation>Hilfe durchsuchen</translation>
    </message>
    <message numerus="yes">
        <source>%n places</source>
        <translation>
            <numerusform>%n Fundstelle</numerusform>
            <numerusform>%n Fundstellen</numerusform>
        </translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Hilfethemen</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <source>Open in the &amp;Desktop&apos;s Viewer</source>
        <translation>Im &amp;Betrachter des Desktops öffnen</translation>
    </message>
    <message>
        <source>%1(1) manual page</source>
        <translation>Handbuchseite %1(1)</translation>
    </message>
    <message>
        <source>The help files are not installed (looked in %1).</source>
        <translation>Die Hilfedateien sind nicht installiert (gesucht in %1).</translation>
    </message>
    <message>
        <source>No help found</source>
        <translation>Keine Hilfe gefunden</translation>
    </message>
    <message>
        <source>1 place</source>
        <translation>1 Fundstelle</translation>
    </message>
</context>
<context>
    <name>CImportSummaryDlg</name>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CInputLimit</name>
    <message>
        <source>This field takes at most 1 character: the rest was left out.</source>
        <translation>Dieses Feld nimmt höchstens 1 Zeichen auf: Der Rest wurde weggelassen.</translation>
    </message>
    <message numerus="yes">
        <source>This field takes at most %n characters: the rest was left out.</source>
        <translation>
            <numerusform>Dieses Feld nimmt höchstens %n Zeichen auf: Der Rest wurde weggelassen.</numerusform>
            <numerusform>Dieses Feld nimmt höchstens %n Zeichen auf: Der Rest wurde weggelassen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters, more than the %1 the Windows program&apos;s editor takes: kept whole.</source>
        <translation>
            <numerusform>%n Zeichen, mehr als die %1, die der Editor des Windows-Programms aufnimmt: vollständig behalten.</numerusform>
            <numerusform>%n Zeichen, mehr als die %1, die der Editor des Windows-Programms aufnimmt: vollständig behalten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Only digits go here.</source>
        <translation>Hier sind nur Ziffern erlaubt.</translation>
    </message>
</context>
<context>
    <name>CLastOpenedFileDoesnotExistPrompt</name>
    <message>
        <source>Open Existing</source>
        <translation>Vorhandene öffnen</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>Neu anlegen</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Edit parent ca&amp;tegory</source>
        <translation>Übergeordnete Ka&amp;tegorie bearbeiten</translation>
    </message>
    <message>
        <source>Edit ca&amp;tegory</source>
        <translation>Ka&amp;tegorie bearbeiten</translation>
    </message>
</context>
<context>
    <name>COptionsDlg</name>
    <message>
        <source>Incorrect attempts</source>
        <translation>Fehlversuche</translation>
    </message>
    <message>
        <source>Lock for minutes</source>
        <translation>Sperrdauer in Minuten</translation>
    </message>
    <message>
        <source>Minutes of inactivity</source>
        <translation>Minuten ohne Aktivität</translation>
    </message>
    <message>
        <source>Prompt for password on open</source>
        <translation>Beim Öffnen nach dem Passwort fragen</translation>
    </message>
    <message>
        <source>After </source>
        <translation>Nach </translation>
    </message>
    <message>
        <source>Lock Wallet </source>
        <translation>Brieftasche sperren </translation>
    </message>
    <message>
        <source>Close Wallet</source>
        <translation>Brieftasche schließen</translation>
    </message>
    <message>
        <source>Lock for</source>
        <translation>Sperren für</translation>
    </message>
    <message>
        <source>minutes inactivity</source>
        <translation>Minuten ohne Aktivität</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>incorrect attempts</source>
        <translation>Fehlversuchen</translation>
    </message>
    <message>
        <source>&amp;Language (from the next start):</source>
        <translation>&amp;Sprache (ab dem nächsten Start):</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Systemsprache</translation>
    </message>
</context>
<context>
    <name>COtpCodeBar</name>
    <message>
        <source>One-time code</source>
        <translation>Einmalcode</translation>
    </message>
    <message>
        <source>%1, %2 seconds left</source>
        <translation>%1, noch %2 Sekunden</translation>
    </message>
</context>
<context>
    <name>COtpSetupDlg</name>
    <message>
        <source>Set Up One-Time Code</source>
        <translation>Einmalcode einrichten</translation>
    </message>
    <message>
        <source>Paste the code&apos;s otpauth:// URI or its base32 secret, or read the QR code from a picture of it.</source>
        <translation>Fügen Sie die otpauth://-URI des Codes oder sein Base32-Geheimnis ein, oder lesen Sie den QR-Code aus einem Bild davon.</translation>
    </message>
    <message>
        <source>Key URI or secret:</source>
        <translation>Schlüssel-URI oder Geheimnis:</translation>
    </message>
    <message>
        <source>Read QR Code from Picture...</source>
        <translation>QR-Code aus Bild lesen...</translation>
    </message>
    <message>
        <source>Show as QR code, to scan with a phone</source>
        <translation>Als QR-Code zeigen, zum Scannen mit dem Telefon</translation>
    </message>
    <message>
        <source>Remove Code</source>
        <translation>Code entfernen</translation>
    </message>
    <message>
        <source>The picture shows no QR code that can be read.</source>
        <translation>Das Bild zeigt keinen lesbaren QR-Code.</translation>
    </message>
    <message>
        <source>The file is not a picture that can be read.</source>
        <translation>Die Datei ist kein lesbares Bild.</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif);;All files (*)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.bmp *.gif);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>A time-based code of %1 digits every %2 seconds (%3)</source>
        <translation>Ein zeitbasierter Code mit %1 Ziffern alle %2 Sekunden (%3)</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <translation>%1 für %2</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>QR-Code</translation>
    </message>
</context>
<context>
    <name>CQtAppDialogs</name>
    <message>
        <source>Keldra (*.wal);;All Files (*)</source>
        <translation>Keldra (*.wal);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Keldra files (*.wal)</source>
        <translation>Keldra-Dateien (*.wal)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Folder of the new wallet</source>
        <translation>Ordner der neuen Brieftasche</translation>
    </message>
</context>
<context>
    <name>CQuickSearch</name>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
</context>
<context>
    <name>CQuickSearchField</name>
    <message>
        <source>Clear the search</source>
        <translation>Suche leeren</translation>
    </message>
</context>
<context>
    <name>CQuickSearchView</name>
    <message>
        <source>Search results</source>
        <translation>Suchergebnisse</translation>
    </message>
</context>
<context>
    <name>CSecretFieldRow</name>
    <message>
        <source>Generate</source>
        <translation>Erzeugen</translation>
    </message>
    <message>
        <source>Generator options for the PIN</source>
        <translation>Generatoroptionen für die PIN</translation>
    </message>
    <message>
        <source>Generator options for the password</source>
        <translation>Generatoroptionen für das Passwort</translation>
    </message>
    <message numerus="yes">
        <source>Strength: %n bits</source>
        <translation>
            <numerusform>Stärke: %n Bit</numerusform>
            <numerusform>Stärke: %n Bit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No passphrase of %n words fits in %1 characters</source>
        <translation>
            <numerusform>Keine Passphrase aus %n Wort passt in %1 Zeichen</numerusform>
            <numerusform>Keine Passphrase aus %n Wörtern passt in %1 Zeichen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fill the field with a random passphrase of %n words</source>
        <translation>
            <numerusform>Das Feld mit einer zufälligen Passphrase aus %n Wort füllen</numerusform>
            <numerusform>Das Feld mit einer zufälligen Passphrase aus %n Wörtern füllen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fill the field with a random PIN of %n characters</source>
        <translation>
            <numerusform>Das Feld mit einer zufälligen PIN aus %n Zeichen füllen</numerusform>
            <numerusform>Das Feld mit einer zufälligen PIN aus %n Zeichen füllen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fill the field with a random password of %n characters</source>
        <translation>
            <numerusform>Das Feld mit einem zufälligen Passwort aus %n Zeichen füllen</numerusform>
            <numerusform>Das Feld mit einem zufälligen Passwort aus %n Zeichen füllen</numerusform>
        </translation>
    </message>
    <message>
        <source>Hide the PIN</source>
        <translation>PIN verbergen</translation>
    </message>
    <message>
        <source>Hide the password</source>
        <translation>Passwort verbergen</translation>
    </message>
    <message>
        <source>Show the PIN</source>
        <translation>PIN zeigen</translation>
    </message>
    <message>
        <source>Show the password</source>
        <translation>Passwort zeigen</translation>
    </message>
</context>
<context>
    <name>CSelectCardDlg</name>
    <message>
        <source>Card types</source>
        <translation>Kartenarten</translation>
    </message>
</context>
<context>
    <name>CSelectIconDlg</name>
    <message>
        <source>Select Icon</source>
        <translation>Symbol wählen</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Symbole</translation>
    </message>
</context>
<context>
    <name>CShowCardDialog</name>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
</context>
<context>
    <name>CWelcomePage</name>
    <message>
        <source>Welcome to Keldra</source>
        <translation>Willkommen bei Keldra</translation>
    </message>
    <message>
        <source>Keldra keeps your passwords, bank and credit cards, identity papers and notes in a wallet: one file, encrypted with a password only you know. How would you like to start?</source>
        <translation>Keldra bewahrt Ihre Passwörter, Bank- und Kreditkarten, Ausweise und Notizen in einer Brieftasche auf: einer Datei, verschlüsselt mit einem Passwort, das nur Sie kennen. Wie möchten Sie beginnen?</translation>
    </message>
    <message>
        <source>My Wallet</source>
        <translation>Meine Brieftasche</translation>
    </message>
    <message>
        <source>Create a new wallet</source>
        <translation>Neue Brieftasche anlegen</translation>
    </message>
    <message>
        <source>An empty wallet in your documents folder, encrypted with a password you choose.</source>
        <translation>Eine leere Brieftasche in Ihrem Dokumentenordner, verschlüsselt mit einem Passwort Ihrer Wahl.</translation>
    </message>
    <message>
        <source>Open an existing wallet</source>
        <translation>Vorhandene Brieftasche öffnen</translation>
    </message>
    <message>
        <source>A wallet file (.wal) you already have, also one the Windows program made.</source>
        <translation>Eine Brieftaschendatei (.wal), die Sie schon haben, auch eine des Windows-Programms.</translation>
    </message>
    <message>
        <source>Import from another password manager</source>
        <translation>Aus einem anderen Passwortmanager importieren</translation>
    </message>
    <message>
        <source>An export of KeePass or KeePassXC, Bitwarden, Chrome or Firefox, into a new wallet.</source>
        <translation>Einen Export von KeePass oder KeePassXC, Bitwarden, Chrome oder Firefox in eine neue Brieftasche.</translation>
    </message>
    <message>
        <source>A new wallet</source>
        <translation>Eine neue Brieftasche</translation>
    </message>
    <message>
        <source>A new wallet with what you import</source>
        <translation>Eine neue Brieftasche mit dem, was Sie importieren</translation>
    </message>
    <message>
        <source>The whole wallet is encrypted with this password. Keep it safe: without it nobody can open the wallet, not even you.</source>
        <translation>Die ganze Brieftasche wird mit diesem Passwort verschlüsselt. Bewahren Sie es gut auf: Ohne es kann niemand die Brieftasche öffnen, auch Sie nicht.</translation>
    </message>
    <message>
        <source>The wallet needs a name.</source>
        <translation>Die Brieftasche braucht einen Namen.</translation>
    </message>
    <message>
        <source>A wallet&apos;s name cannot hold &quot;/&quot;.</source>
        <translation>Der Name einer Brieftasche darf kein „/“ enthalten.</translation>
    </message>
    <message>
        <source>Type the wallet&apos;s password twice.</source>
        <translation>Geben Sie das Passwort der Brieftasche zweimal ein.</translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation>Die beiden Passwörter stimmen nicht überein.</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>schwach</translation>
    </message>
    <message>
        <source>fair</source>
        <translation>mittel</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>stark</translation>
    </message>
    <message>
        <source>Other folder...</source>
        <translation>Anderer Ordner...</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Create wallet</source>
        <translation>Brieftasche anlegen</translation>
    </message>
    <message>
        <source>Wallet &amp;name:</source>
        <translation>&amp;Name der Brieftasche:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <source>&amp;Confirm password:</source>
        <translation>Passwort &amp;bestätigen:</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>Stärke:</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Import: %1</source>
        <translation>Import: %1</translation>
    </message>
    <message>
        <source>Create wallet and import</source>
        <translation>Brieftasche anlegen und importieren</translation>
    </message>
    <message>
        <source>%1 bits, %2</source>
        <translation>%1 Bit, %2</translation>
    </message>
</context>
<context>
    <name>CardDisplay</name>
    <message>
        <source>Call this number if card is lost:</source>
        <translation>Bei Verlust der Karte anrufen:</translation>
    </message>
    <message>
        <source>Expires : </source>
        <translation>Gültig bis : </translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>Passwort zeigen</translation>
    </message>
    <message>
        <source>Hide Password</source>
        <translation>Passwort verbergen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source> Account</source>
        <translation> Konto</translation>
    </message>
    <message>
        <source>Sort Code : </source>
        <translation>Bankleitzahl : </translation>
    </message>
    <message>
        <source>SWIFT : </source>
        <translation>SWIFT : </translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>Access Number : </source>
        <translation>Einwahlnummer : </translation>
    </message>
    <message>
        <source>Card Number : </source>
        <translation>Kartennummer : </translation>
    </message>
    <message>
        <source>Call if card is lost: </source>
        <translation>Bei Verlust anrufen: </translation>
    </message>
    <message>
        <source>Licence Number : </source>
        <translation>Kennzeichen : </translation>
    </message>
    <message>
        <source>Expires On  : </source>
        <translation>Gültig bis  : </translation>
    </message>
    <message>
        <source>Vehicle Number : </source>
        <translation>Fahrzeugnummer : </translation>
    </message>
    <message>
        <source>Cylinders : </source>
        <translation>Zylinder : </translation>
    </message>
    <message>
        <source>Insurance Company : </source>
        <translation>Versicherung : </translation>
    </message>
    <message>
        <source>Policy Number : </source>
        <translation>Policennummer : </translation>
    </message>
    <message>
        <source>Insurance Phone : </source>
        <translation>Telefon der Versicherung : </translation>
    </message>
    <message>
        <source>Insurance Expired On: </source>
        <translation>Versichert bis: </translation>
    </message>
    <message>
        <source>Suit : </source>
        <translation>Anzug : </translation>
    </message>
    <message>
        <source>Waist : </source>
        <translation>Taille : </translation>
    </message>
    <message>
        <source>Inseam : </source>
        <translation>Schrittlänge : </translation>
    </message>
    <message>
        <source>Shoe : </source>
        <translation>Schuh : </translation>
    </message>
    <message>
        <source>Pants : </source>
        <translation>Hose : </translation>
    </message>
    <message>
        <source>Shirt : </source>
        <translation>Hemd : </translation>
    </message>
    <message>
        <source>Skirt : </source>
        <translation>Rock : </translation>
    </message>
    <message>
        <source>Neck : </source>
        <translation>Kragen : </translation>
    </message>
    <message>
        <source>Glove : </source>
        <translation>Handschuh : </translation>
    </message>
    <message>
        <source>Work Phone : </source>
        <translation>Telefon dienstlich : </translation>
    </message>
    <message>
        <source>Home Phone : </source>
        <translation>Telefon privat : </translation>
    </message>
    <message>
        <source>Fax : </source>
        <translation>Fax : </translation>
    </message>
    <message>
        <source>Lock : </source>
        <translation>Schloss : </translation>
    </message>
    <message>
        <source>Location : </source>
        <translation>Ort : </translation>
    </message>
    <message>
        <source>License Number : </source>
        <translation>Führerscheinnummer : </translation>
    </message>
    <message>
        <source>State/City/Location: </source>
        <translation>Land/Stadt/Ort: </translation>
    </message>
    <message>
        <source>Date Issued : </source>
        <translation>Ausgestellt am : </translation>
    </message>
    <message>
        <source>Expiration Date : </source>
        <translation>Gültig bis : </translation>
    </message>
    <message>
        <source>Emergency Numbers</source>
        <translation>Notrufnummern</translation>
    </message>
    <message>
        <source>Fire : </source>
        <translation>Feuerwehr : </translation>
    </message>
    <message>
        <source>Ambulance : </source>
        <translation>Rettungsdienst : </translation>
    </message>
    <message>
        <source>Police : </source>
        <translation>Polizei : </translation>
    </message>
    <message>
        <source>Doctor : </source>
        <translation>Arzt : </translation>
    </message>
    <message>
        <source>Poison : </source>
        <translation>Giftnotruf : </translation>
    </message>
    <message>
        <source> : </source>
        <translation> : </translation>
    </message>
    <message>
        <source>Id Number : </source>
        <translation>Nummer : </translation>
    </message>
    <message>
        <source>Group : </source>
        <translation>Gruppe : </translation>
    </message>
    <message>
        <source>Plan : </source>
        <translation>Tarif : </translation>
    </message>
    <message>
        <source>Telephone : </source>
        <translation>Telefon : </translation>
    </message>
    <message>
        <source>Plan Sponsor : </source>
        <translation>Träger : </translation>
    </message>
    <message>
        <source>Type : </source>
        <translation>Art : </translation>
    </message>
    <message>
        <source>Expires On : </source>
        <translation>Gültig bis : </translation>
    </message>
    <message>
        <source>Doctor name : </source>
        <translation>Name des Arztes : </translation>
    </message>
    <message>
        <source>Doctor phone : </source>
        <translation>Telefon des Arztes : </translation>
    </message>
    <message>
        <source>Base Curve </source>
        <translation>Basiskurve </translation>
    </message>
    <message>
        <source>Diameter </source>
        <translation>Durchm. </translation>
    </message>
    <message>
        <source>Power </source>
        <translation>Stärke </translation>
    </message>
    <message>
        <source>Left </source>
        <translation>Li. </translation>
    </message>
    <message>
        <source>Right </source>
        <translation>Re. </translation>
    </message>
    <message>
        <source>Pupil: </source>
        <translation>Pupillen: </translation>
    </message>
    <message>
        <source>IdNumber : </source>
        <translation>Mitgliedsnummer : </translation>
    </message>
    <message>
        <source>ExpiresOn : </source>
        <translation>Gültig bis : </translation>
    </message>
    <message>
        <source>Type </source>
        <translation>Typ </translation>
    </message>
    <message>
        <source>State Code </source>
        <translation>Staat </translation>
    </message>
    <message>
        <source>Passport No </source>
        <translation>Pass-Nr. </translation>
    </message>
    <message>
        <source>Surname </source>
        <translation>Name </translation>
    </message>
    <message>
        <source>Given Names : </source>
        <translation>Vornamen : </translation>
    </message>
    <message>
        <source>Nationality : </source>
        <translation>Nationalität : </translation>
    </message>
    <message>
        <source>Sex : </source>
        <translation>Geschlecht : </translation>
    </message>
    <message>
        <source>Date Of Birth: </source>
        <translation>Geburtsdatum: </translation>
    </message>
    <message>
        <source>Birth Place: </source>
        <translation>Geburtsort: </translation>
    </message>
    <message>
        <source>Date Of Issue : </source>
        <translation>Ausgestellt am : </translation>
    </message>
    <message>
        <source>Date Of Expiry : </source>
        <translation>Gültig bis : </translation>
    </message>
    <message>
        <source>System : </source>
        <translation>System : </translation>
    </message>
    <message>
        <source>Username : </source>
        <translation>Benutzername : </translation>
    </message>
    <message>
        <source>Access Info : </source>
        <translation>Zugang : </translation>
    </message>
    <message>
        <source>Drug Name : </source>
        <translation>Medikament : </translation>
    </message>
    <message>
        <source>Amount : </source>
        <translation>Menge : </translation>
    </message>
    <message>
        <source>When To Take : </source>
        <translation>Einnahme : </translation>
    </message>
    <message>
        <source>Brand : </source>
        <translation>Marke : </translation>
    </message>
    <message>
        <source>Purchase Date : </source>
        <translation>Kaufdatum : </translation>
    </message>
    <message>
        <source>Pharmacy : </source>
        <translation>Apotheke : </translation>
    </message>
    <message>
        <source>Doctors Phone : </source>
        <translation>Telefon des Arztes : </translation>
    </message>
    <message>
        <source>Serial Number : </source>
        <translation>Seriennummer : </translation>
    </message>
    <message>
        <source>Model Number : </source>
        <translation>Modellnummer : </translation>
    </message>
    <message>
        <source>Purchase Location : </source>
        <translation>Gekauft bei : </translation>
    </message>
    <message>
        <source>Social Security</source>
        <translation>Sozialversicherung</translation>
    </message>
    <message>
        <source>Manufacturer : </source>
        <translation>Hersteller : </translation>
    </message>
    <message>
        <source>Version : </source>
        <translation>Version : </translation>
    </message>
    <message>
        <source>Purchased Form : </source>
        <translation>Gekauft bei : </translation>
    </message>
    <message>
        <source>Play : </source>
        <translation>Abspielen : </translation>
    </message>
    <message>
        <source>Delete It : </source>
        <translation>Löschen : </translation>
    </message>
    <message>
        <source>Save : </source>
        <translation>Speichern : </translation>
    </message>
    <message>
        <source>Record : </source>
        <translation>Aufnehmen : </translation>
    </message>
    <message>
        <source>Next : </source>
        <translation>Weiter : </translation>
    </message>
    <message>
        <source>Prev : </source>
        <translation>Zurück : </translation>
    </message>
    <message>
        <source>Rewind : </source>
        <translation>Rücklauf : </translation>
    </message>
    <message>
        <source>FFwd : </source>
        <translation>Vorlauf : </translation>
    </message>
    <message>
        <source>Help : </source>
        <translation>Hilfe : </translation>
    </message>
    <message>
        <source>Password : </source>
        <translation>Passwort : </translation>
    </message>
    <message>
        <source>Voter Number : </source>
        <translation>Wählernummer : </translation>
    </message>
    <message>
        <source>Ward : </source>
        <translation>Bezirk : </translation>
    </message>
    <message>
        <source>Precinct : </source>
        <translation>Wahlbezirk : </translation>
    </message>
    <message>
        <source>Issue Date : </source>
        <translation>Ausgestellt : </translation>
    </message>
    <message>
        <source>Voting Location : </source>
        <translation>Wahllokal : </translation>
    </message>
    <message>
        <source>Congress : </source>
        <translation>Kongress : </translation>
    </message>
    <message>
        <source>State</source>
        <translation>Staat</translation>
    </message>
    <message>
        <source>Senate</source>
        <translation>Senat</translation>
    </message>
    <message>
        <source>Representative</source>
        <translation>Abgeordneter</translation>
    </message>
    <message>
        <source>Site Name : </source>
        <translation>Website : </translation>
    </message>
    <message>
        <source>URL : </source>
        <translation>URL : </translation>
    </message>
    <message>
        <source>Show Pin</source>
        <translation>PIN zeigen</translation>
    </message>
    <message>
        <source>Hide Pin</source>
        <translation>PIN verbergen</translation>
    </message>
</context>
<context>
    <name>CardEditor</name>
    <message>
        <source>Card Name:</source>
        <translation>Kartenname:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notizen:</translation>
    </message>
    <message>
        <source>Bank Name:</source>
        <translation>Name der Bank:</translation>
    </message>
    <message>
        <source>Account Number:</source>
        <translation>Kontonummer:</translation>
    </message>
    <message>
        <source>Account Type:</source>
        <translation>Kontoart:</translation>
    </message>
    <message>
        <source>PIN Number:</source>
        <translation>PIN:</translation>
    </message>
    <message>
        <source>Phone Number:</source>
        <translation>Telefonnummer:</translation>
    </message>
    <message>
        <source>Sort Code:</source>
        <translation>Bankleitzahl:</translation>
    </message>
    <message>
        <source>SWIFT Code:</source>
        <translation>SWIFT-Code:</translation>
    </message>
    <message>
        <source>Person Name:</source>
        <translation>Name der Person:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Card Provider:</source>
        <translation>Kartenanbieter:</translation>
    </message>
    <message>
        <source>Access Number:</source>
        <translation>Einwahlnummer:</translation>
    </message>
    <message>
        <source>Card Number:</source>
        <translation>Kartennummer:</translation>
    </message>
    <message>
        <source>Number To Call If Card Is Lost:</source>
        <translation>Bei Verlust der Karte anrufen:</translation>
    </message>
    <message>
        <source>Make:</source>
        <translation>Marke:</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modell:</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Baujahr:</translation>
    </message>
    <message>
        <source>Cylinders:</source>
        <translation>Zylinder:</translation>
    </message>
    <message>
        <source>License Number:</source>
        <translation>Kennzeichen:</translation>
    </message>
    <message>
        <source>Expires On:</source>
        <translation>Gültig bis:</translation>
    </message>
    <message>
        <source>Vehicle Number:</source>
        <translation>Fahrzeugnummer:</translation>
    </message>
    <message>
        <source>Insurance Company:</source>
        <translation>Versicherung:</translation>
    </message>
    <message>
        <source>Policy Number:</source>
        <translation>Policennummer:</translation>
    </message>
    <message>
        <source>Insurance Phone:</source>
        <translation>Telefon der Versicherung:</translation>
    </message>
    <message>
        <source>Insurance Expires On:</source>
        <translation>Versichert bis:</translation>
    </message>
    <message>
        <source>Size For:</source>
        <translation>Größen von:</translation>
    </message>
    <message>
        <source>Suit:</source>
        <translation>Anzug:</translation>
    </message>
    <message>
        <source>Waist:</source>
        <translation>Taille:</translation>
    </message>
    <message>
        <source>Inseam:</source>
        <translation>Schrittlänge:</translation>
    </message>
    <message>
        <source>Shoe:</source>
        <translation>Schuh:</translation>
    </message>
    <message>
        <source>Pants:</source>
        <translation>Hose:</translation>
    </message>
    <message>
        <source>Skirt:</source>
        <translation>Rock:</translation>
    </message>
    <message>
        <source>Shirt:</source>
        <translation>Hemd:</translation>
    </message>
    <message>
        <source>Neck:</source>
        <translation>Kragen:</translation>
    </message>
    <message>
        <source>Glove:</source>
        <translation>Handschuh:</translation>
    </message>
    <message>
        <source>Lock:</source>
        <translation>Schloss:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>Combination:</source>
        <translation>Kombination:</translation>
    </message>
    <message>
        <source>Card name:</source>
        <translation>Kartenname:</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Vorname:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Nachname:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>Firma:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>Work Phone:</source>
        <translation>Telefon dienstlich:</translation>
    </message>
    <message>
        <source>Home Phone:</source>
        <translation>Telefon privat:</translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation>Fax:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Stadt:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Bundesland:</translation>
    </message>
    <message>
        <source>ZIP:</source>
        <translation>PLZ:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Land:</translation>
    </message>
    <message>
        <source>Card type:</source>
        <translation>Kartentyp:</translation>
    </message>
    <message>
        <source>Expiration date:</source>
        <translation>Gültig bis:</translation>
    </message>
    <message>
        <source>Cardholder:</source>
        <translation>Karteninhaber:</translation>
    </message>
    <message>
        <source>Number to Call If Card Is lost Or Stolen:</source>
        <translation>Bei Verlust oder Diebstahl anrufen:</translation>
    </message>
    <message>
        <source>Driver&apos;s License Number:</source>
        <translation>Führerscheinnummer:</translation>
    </message>
    <message>
        <source>State/City/Location:</source>
        <translation>Land/Stadt/Ort:</translation>
    </message>
    <message>
        <source>Date Issued:</source>
        <translation>Ausgestellt am:</translation>
    </message>
    <message>
        <source>Expiration Date:</source>
        <translation>Gültig bis:</translation>
    </message>
    <message>
        <source>Fire:</source>
        <translation>Feuerwehr:</translation>
    </message>
    <message>
        <source>Ambulance:</source>
        <translation>Rettungsdienst:</translation>
    </message>
    <message>
        <source>Police:</source>
        <translation>Polizei:</translation>
    </message>
    <message>
        <source>Doctor:</source>
        <translation>Arzt:</translation>
    </message>
    <message>
        <source>Poison:</source>
        <translation>Giftnotruf:</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Schrift:</translation>
    </message>
    <message>
        <source>ID Number:</source>
        <translation>Nummer:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Gruppe:</translation>
    </message>
    <message>
        <source>Plan:</source>
        <translation>Tarif:</translation>
    </message>
    <message>
        <source>Phone Number :</source>
        <translation>Telefonnummer :</translation>
    </message>
    <message>
        <source>Plan Sponsor:</source>
        <translation>Träger:</translation>
    </message>
    <message>
        <source>Card Title:</source>
        <translation>Kartentitel:</translation>
    </message>
    <message>
        <source>Country or Organization:</source>
        <translation>Land oder Organisation:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Policy No:</source>
        <translation>Policennr.:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Art:</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>Lens Type:</source>
        <translation>Linsenart:</translation>
    </message>
    <message>
        <source>R. eye:</source>
        <translation>R. Auge:</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Stärke:</translation>
    </message>
    <message>
        <source>Base Curve:</source>
        <translation>Basiskurve:</translation>
    </message>
    <message>
        <source>Diam.:</source>
        <translation>Durchm.:</translation>
    </message>
    <message>
        <source>L. eye:</source>
        <translation>L. Auge:</translation>
    </message>
    <message>
        <source>Pupil Distance(mm.):</source>
        <translation>Pupillenabstand (mm):</translation>
    </message>
    <message>
        <source>Doctor&apos;s Name:</source>
        <translation>Name des Arztes:</translation>
    </message>
    <message>
        <source>Doctor&apos;s Phone #:</source>
        <translation>Telefon des Arztes:</translation>
    </message>
    <message>
        <source>Library Name:</source>
        <translation>Bibliothek:</translation>
    </message>
    <message>
        <source>Library Card Number:</source>
        <translation>Nummer des Bibliotheksausweises:</translation>
    </message>
    <message>
        <source>Company (airline, hotel, rental agency):</source>
        <translation>Firma (Fluglinie, Hotel, Autovermietung):</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>Expires on:</source>
        <translation>Gültig bis:</translation>
    </message>
    <message>
        <source>State Code:</source>
        <translation>Staat:</translation>
    </message>
    <message>
        <source>Passport No:</source>
        <translation>Pass-Nr.:</translation>
    </message>
    <message>
        <source>Surname:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Given Names:</source>
        <translation>Vornamen:</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Geschlecht:</translation>
    </message>
    <message>
        <source>Birth Date:</source>
        <translation>Geburtsdatum:</translation>
    </message>
    <message>
        <source>Place of Birth:</source>
        <translation>Geburtsort:</translation>
    </message>
    <message>
        <source>Nationality:</source>
        <translation>Staatsangehörigkeit:</translation>
    </message>
    <message>
        <source>Date of issue:</source>
        <translation>Ausgestellt am:</translation>
    </message>
    <message>
        <source>Date of expiration:</source>
        <translation>Gültig bis:</translation>
    </message>
    <message>
        <source>Authority:</source>
        <translation>Behörde:</translation>
    </message>
    <message>
        <source>System:</source>
        <translation>System:</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Access info (phone number or URL):</source>
        <translation>Zugang (Telefonnummer oder URL):</translation>
    </message>
    <message>
        <source>Drug Name:</source>
        <translation>Medikament:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Menge:</translation>
    </message>
    <message>
        <source>When To Take:</source>
        <translation>Einnahme:</translation>
    </message>
    <message>
        <source>Brand:</source>
        <translation>Marke:</translation>
    </message>
    <message>
        <source>Purchase Date:</source>
        <translation>Kaufdatum:</translation>
    </message>
    <message>
        <source>Pharmacy:</source>
        <translation>Apotheke:</translation>
    </message>
    <message>
        <source>Doctor&apos;s Phone No:</source>
        <translation>Telefon des Arztes:</translation>
    </message>
    <message>
        <source>Product:</source>
        <translation>Produkt:</translation>
    </message>
    <message>
        <source>Serial No:</source>
        <translation>Seriennr.:</translation>
    </message>
    <message>
        <source>Model No:</source>
        <translation>Modellnr.:</translation>
    </message>
    <message>
        <source>Purchase Location:</source>
        <translation>Gekauft bei:</translation>
    </message>
    <message>
        <source>SSN:</source>
        <translation>SV-Nummer:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Manifacturer:</source>
        <translation>Hersteller:</translation>
    </message>
    <message>
        <source>Purchased From:</source>
        <translation>Gekauft bei:</translation>
    </message>
    <message>
        <source>Access No:</source>
        <translation>Einwahlnr.:</translation>
    </message>
    <message>
        <source>Play:</source>
        <translation>Abspielen:</translation>
    </message>
    <message>
        <source>Next:</source>
        <translation>Weiter:</translation>
    </message>
    <message>
        <source>Prev:</source>
        <translation>Zurück:</translation>
    </message>
    <message>
        <source>Record:</source>
        <translation>Aufnehmen:</translation>
    </message>
    <message>
        <source>FFwd:</source>
        <translation>Vorlauf:</translation>
    </message>
    <message>
        <source>Help:</source>
        <translation>Hilfe:</translation>
    </message>
    <message>
        <source>Del:</source>
        <translation>Löschen:</translation>
    </message>
    <message>
        <source>Save:</source>
        <translation>Speichern:</translation>
    </message>
    <message>
        <source>Rewind:</source>
        <translation>Rücklauf:</translation>
    </message>
    <message>
        <source>Voter number:</source>
        <translation>Wählernummer:</translation>
    </message>
    <message>
        <source>Wand:</source>
        <translation>Bezirk:</translation>
    </message>
    <message>
        <source>Precinct:</source>
        <translation>Wahlbezirk:</translation>
    </message>
    <message>
        <source>Issue date:</source>
        <translation>Ausgestellt am:</translation>
    </message>
    <message>
        <source>Voting location:</source>
        <translation>Wahllokal:</translation>
    </message>
    <message>
        <source>Congress:</source>
        <translation>Kongress:</translation>
    </message>
    <message>
        <source>State Senate:</source>
        <translation>Senat des Staates:</translation>
    </message>
    <message>
        <source>State Representative:</source>
        <translation>Abgeordneter des Staates:</translation>
    </message>
    <message>
        <source>Site Name:</source>
        <translation>Website:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Bank Account</source>
        <translation>Bankkonto</translation>
    </message>
    <message>
        <source>Birthday Card</source>
        <translation>Geburtstag</translation>
    </message>
    <message>
        <source>Calling Card</source>
        <translation>Telefonkarte</translation>
    </message>
    <message>
        <source>Car Info</source>
        <translation>Fahrzeug</translation>
    </message>
    <message>
        <source>Clothes Size</source>
        <translation>Kleidergrößen</translation>
    </message>
    <message>
        <source>Combination Lock</source>
        <translation>Zahlenschloss</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation>Kreditkarte</translation>
    </message>
    <message>
        <source>Driver&apos;s License</source>
        <translation>Führerschein</translation>
    </message>
    <message>
        <source>Driver License</source>
        <translation>Führerschein</translation>
    </message>
    <message>
        <source>Emergensy Numbes</source>
        <translation>Notrufnummern</translation>
    </message>
    <message>
        <source>Emergency Numbers</source>
        <translation>Notrufnummern</translation>
    </message>
    <message>
        <source>Free form</source>
        <translation>Freitext</translation>
    </message>
    <message>
        <source>Free Form</source>
        <translation>Freitext</translation>
    </message>
    <message>
        <source>General purpose</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>General Purpose</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Health numbers</source>
        <translation>Krankenversicherung</translation>
    </message>
    <message>
        <source>Health Number</source>
        <translation>Krankenversicherung</translation>
    </message>
    <message>
        <source>ID Card</source>
        <translation>Ausweis</translation>
    </message>
    <message>
        <source>Insurance Policy</source>
        <translation>Versicherungspolice</translation>
    </message>
    <message>
        <source>Lens prescription</source>
        <translation>Kontaktlinsen</translation>
    </message>
    <message>
        <source>Lens Prescription</source>
        <translation>Kontaktlinsen</translation>
    </message>
    <message>
        <source>Library card</source>
        <translation>Bibliotheksausweis</translation>
    </message>
    <message>
        <source>Library Card</source>
        <translation>Bibliotheksausweis</translation>
    </message>
    <message>
        <source>Membership info</source>
        <translation>Mitgliedschaft</translation>
    </message>
    <message>
        <source>Membership Info</source>
        <translation>Mitgliedschaft</translation>
    </message>
    <message>
        <source>Passport info</source>
        <translation>Reisepass</translation>
    </message>
    <message>
        <source>Passport Info</source>
        <translation>Reisepass</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Prescription</source>
        <translation>Rezept</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Social Security Number</source>
        <translation>Sozialversicherungsnummer</translation>
    </message>
    <message>
        <source>Software Serial Number</source>
        <translation>Software-Seriennummer</translation>
    </message>
    <message>
        <source>Voice mail info</source>
        <translation>Mailbox</translation>
    </message>
    <message>
        <source>Voice Mail Info</source>
        <translation>Mailbox</translation>
    </message>
    <message>
        <source>Voter card</source>
        <translation>Wahlausweis</translation>
    </message>
    <message>
        <source>Card Voter Card</source>
        <translation>Wahlausweis</translation>
    </message>
    <message>
        <source>Web Site</source>
        <translation>Website</translation>
    </message>
</context>
<context>
    <name>CardKind</name>
    <message>
        <source>Bank Account</source>
        <translation>Bankkonto</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geburtstag</translation>
    </message>
    <message>
        <source>Calling Card</source>
        <translation>Telefonkarte</translation>
    </message>
    <message>
        <source>Car Info</source>
        <translation>Fahrzeug</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Clothes Sizes</source>
        <translation>Kleidergrößen</translation>
    </message>
    <message>
        <source>Combination Lock</source>
        <translation>Zahlenschloss</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation>Kreditkarte</translation>
    </message>
    <message>
        <source>Driver&apos;s License</source>
        <translation>Führerschein</translation>
    </message>
    <message>
        <source>Emergency Numbers</source>
        <translation>Notrufnummern</translation>
    </message>
    <message>
        <source>Free Form</source>
        <translation>Freitext</translation>
    </message>
    <message>
        <source>General Purpose</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Health Numbers</source>
        <translation>Krankenversicherung</translation>
    </message>
    <message>
        <source>ID Card</source>
        <translation>Ausweis</translation>
    </message>
    <message>
        <source>Insurance Policy</source>
        <translation>Versicherungspolice</translation>
    </message>
    <message>
        <source>Lens Prescription</source>
        <translation>Kontaktlinsen</translation>
    </message>
    <message>
        <source>Library Card</source>
        <translation>Bibliotheksausweis</translation>
    </message>
    <message>
        <source>Membership Info</source>
        <translation>Mitgliedschaft</translation>
    </message>
    <message>
        <source>Passport Info</source>
        <translation>Reisepass</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Prescription</source>
        <translation>Rezept</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Social Security Number</source>
        <translation>Sozialversicherungsnummer</translation>
    </message>
    <message>
        <source>Software Serial Number</source>
        <translation>Software-Seriennummer</translation>
    </message>
    <message>
        <source>Voice Mail Info</source>
        <translation>Mailbox</translation>
    </message>
    <message>
        <source>Voter Card</source>
        <translation>Wahlausweis</translation>
    </message>
    <message>
        <source>Web Site</source>
        <translation>Website</translation>
    </message>
</context>
<context>
    <name>ClipboardTexts</name>
    <message>
        <source>Copy %1</source>
        <translation>%1 kopieren</translation>
    </message>
    <message>
        <source>%1 copied to the clipboard, cleared in %2 s</source>
        <translation>%1 in die Zwischenablage kopiert, wird in %2 s geleert</translation>
    </message>
    <message>
        <source>Clipboard cleared</source>
        <translation>Zwischenablage geleert</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Eine neue Brieftasche anlegen
Neu</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Eine vorhandene Brieftasche öffnen
Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Die Karten drucken
Drucken</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Drucker&amp;einrichtung...</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Drucker und Druckoptionen ändern
Druckereinrichtung</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>Add the passwords exported by another password manager
Import</source>
        <translation>Die von einem anderen Passwortmanager exportierten Passwörter hinzufügen
Importieren</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xportieren...</translation>
    </message>
    <message>
        <source>Write the cards in another password manager&apos;s format
Export</source>
        <translation>Die Karten im Format eines anderen Passwortmanagers schreiben
Exportieren</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Das Programm beenden
Beenden</translation>
    </message>
    <message>
        <source>&amp;Export </source>
        <translation>&amp;Exportieren </translation>
    </message>
    <message>
        <source>Export Contents to Text File</source>
        <translation>Inhalt in eine Textdatei exportieren</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>&amp;Sperren</translation>
    </message>
    <message>
        <source>Lock Wallet
Lock</source>
        <translation>Brieftasche sperren
Sperren</translation>
    </message>
    <message>
        <source>&amp;Options ...</source>
        <translation>&amp;Optionen ...</translation>
    </message>
    <message>
        <source>Change Options</source>
        <translation>Optionen ändern</translation>
    </message>
    <message>
        <source>&amp;Password ...</source>
        <translation>&amp;Passwort ...</translation>
    </message>
    <message>
        <source>&amp;Health Report...</source>
        <translation>&amp;Gesundheitsbericht...</translation>
    </message>
    <message>
        <source>Find weak, reused and breached passwords and cards that expire
Health Report</source>
        <translation>Schwache, mehrfach verwendete und geleakte Passwörter und ablaufende Karten finden
Gesundheitsbericht</translation>
    </message>
    <message>
        <source>Copy One-Time C&amp;ode</source>
        <translation>Einmalc&amp;ode kopieren</translation>
    </message>
    <message>
        <source>Copy the card&apos;s one-time code
Copy One-Time Code</source>
        <translation>Den Einmalcode der Karte kopieren
Einmalcode kopieren</translation>
    </message>
    <message>
        <source>&amp;Security...</source>
        <translation>&amp;Sicherheit...</translation>
    </message>
    <message>
        <source>Choose how the wallet file is encrypted
Security</source>
        <translation>Wählen, wie die Brieftaschendatei verschlüsselt wird
Sicherheit</translation>
    </message>
    <message>
        <source>&amp;Delete Category</source>
        <translation>Kategorie &amp;löschen</translation>
    </message>
    <message>
        <source>Delete C&amp;ard</source>
        <translation>Karte lö&amp;schen</translation>
    </message>
    <message>
        <source>Edit Ca&amp;tegory</source>
        <translation>Ka&amp;tegorie bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Edit Card</source>
        <translation>Karte &amp;bearbeiten</translation>
    </message>
    <message>
        <source>New Cate&amp;gory</source>
        <translation>Neue Kate&amp;gorie</translation>
    </message>
    <message>
        <source>Create New Category
New Category</source>
        <translation>Neue Kategorie anlegen
Neue Kategorie</translation>
    </message>
    <message>
        <source>&amp;New Card</source>
        <translation>&amp;Neue Karte</translation>
    </message>
    <message>
        <source>Create New Card\New Card</source>
        <translation>Neue Karte anlegen\Neue Karte</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete Category/Card
Delete</source>
        <translation>Kategorie/Karte löschen
Löschen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Edit the selected card or category
Edit</source>
        <translation>Die gewählte Karte oder Kategorie bearbeiten
Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>Such&amp;en</translation>
    </message>
    <message>
        <source>Find
Find</source>
        <translation>Suchen
Suchen</translation>
    </message>
    <message>
        <source>Find P&amp;rev ...</source>
        <translation>&amp;Vorheriges suchen ...</translation>
    </message>
    <message>
        <source>Find Prev
Prev</source>
        <translation>Vorheriges suchen
Vorheriges</translation>
    </message>
    <message>
        <source>Find Ne&amp;xt ...</source>
        <translation>Nä&amp;chstes suchen ...</translation>
    </message>
    <message>
        <source>Find Next
Next</source>
        <translation>Nächstes suchen
Nächstes</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>Sc&amp;hnellsuche</translation>
    </message>
    <message>
        <source>Find cards as you type
Search</source>
        <translation>Karten beim Tippen finden
Suchen</translation>
    </message>
    <message>
        <source>Copy Se&amp;cret</source>
        <translation>Geheimnis &amp;kopieren</translation>
    </message>
    <message>
        <source>Copy the card&apos;s password or PIN to the clipboard
Copy Secret</source>
        <translation>Passwort oder PIN der Karte in die Zwischenablage kopieren
Geheimnis kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;User Name</source>
        <translation>Ben&amp;utzernamen kopieren</translation>
    </message>
    <message>
        <source>Copy the card&apos;s user name or number to the clipboard
Copy User Name</source>
        <translation>Benutzernamen oder Nummer der Karte in die Zwischenablage kopieren
Benutzernamen kopieren</translation>
    </message>
    <message>
        <source>Open UR&amp;L</source>
        <translation>U&amp;RL öffnen</translation>
    </message>
    <message>
        <source>Open the card&apos;s web or mail address
Open URL</source>
        <translation>Die Web- oder E-Mail-Adresse der Karte öffnen
URL öffnen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Die Auswahl ausschneiden und in die Zwischenablage legen
Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Die Auswahl kopieren und in die Zwischenablage legen
Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Den Inhalt der Zwischenablage einfügen
Einfügen</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Hilfethemen</translation>
    </message>
    <message>
        <source>List Help topics
Help Topics</source>
        <translation>Hilfethemen auflisten
Hilfethemen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DialogTexts</name>
    <message>
        <source>Enter password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>Strong format (recommended): the whole wallet encrypted
Unchecked: the classic format the Windows program reads</source>
        <translation>Starkes Format (empfohlen): Die ganze Brieftasche wird verschlüsselt
Nicht angekreuzt: Das klassische Format, das das Windows-Programm liest</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Keep the desktop&apos;s passwords (Secret Service)</source>
        <translation>Passwörter des Desktops verwalten (Secret Service)</translation>
    </message>
    <message>
        <source>Create category</source>
        <translation>Kategorie anlegen</translation>
    </message>
    <message>
        <source>Edit category</source>
        <translation>Kategorie bearbeiten</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Last Opened File Does not Exist !</source>
        <translation>Die zuletzt geöffnete Datei existiert nicht!</translation>
    </message>
    <message>
        <source>Keldra files (*.wal)|*.wal|</source>
        <translation>Keldra-Dateien (*.wal)|*.wal|</translation>
    </message>
</context>
<context>
    <name>EditorTexts</name>
    <message>
        <source>Create New Card</source>
        <translation>Neue Karte anlegen</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1 bearbeiten</translation>
    </message>
    <message>
        <source>Select Card</source>
        <translation>Karte wählen</translation>
    </message>
    <message>
        <source>Graphic files|*.bmp;*.jpg;*.gif|All files(*.*)|*.*||</source>
        <translation>Grafikdateien|*.bmp;*.jpg;*.gif|Alle Dateien(*.*)|*.*||</translation>
    </message>
    <message>
        <source>Wave files (*.wav)|*.wav|</source>
        <translation>Wave-Dateien (*.wav)|*.wav|</translation>
    </message>
</context>
<context>
    <name>FileFilters</name>
    <message>
        <source>Text Files (*.txt)|*.txt|</source>
        <translation>Textdateien (*.txt)|*.txt|</translation>
    </message>
</context>
<context>
    <name>HealthReport</name>
    <message>
        <source>in the breach list</source>
        <translation>in der Leckliste</translation>
    </message>
    <message>
        <source>by the range service</source>
        <translation>beim Range-Dienst</translation>
    </message>
    <message>
        <source>Licence Expires On</source>
        <translation>Zulassung gültig bis</translation>
    </message>
    <message>
        <source>Insurance Expires On</source>
        <translation>Versichert bis</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Gültig bis</translation>
    </message>
    <message>
        <source>Expiration Date</source>
        <translation>Gültig bis</translation>
    </message>
    <message>
        <source>Expires On</source>
        <translation>Gültig bis</translation>
    </message>
    <message>
        <source>Date Of Expiry</source>
        <translation>Gültig bis</translation>
    </message>
    <message>
        <source>strength %1 of 4: %2</source>
        <translation>Stärke %1 von 4: %2</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: %3</source>
        <translation>%1 „%2“: %3</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: expired on %3</source>
        <translation>%1 „%2“: abgelaufen am %3</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: expires today, %3</source>
        <translation>%1 „%2“: läuft heute ab, %3</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: expires in 1 day, on %3</source>
        <translation>%1 „%2“: läuft in 1 Tag ab, am %3</translation>
    </message>
    <message numerus="yes">
        <source>%1 &quot;%2&quot;: expires in %n days, on %3</source>
        <translation>
            <numerusform>%1 „%2“: läuft in %n Tag ab, am %3</numerusform>
            <numerusform>%1 „%2“: läuft in %n Tagen ab, am %3</numerusform>
        </translation>
    </message>
    <message>
        <source>seen 1 time %1</source>
        <translation>1-mal gesehen %1</translation>
    </message>
    <message numerus="yes">
        <source>seen %n times %1</source>
        <translation>
            <numerusform>%n-mal gesehen %1</numerusform>
            <numerusform>%n-mal gesehen %1</numerusform>
        </translation>
    </message>
    <message>
        <source>seen %1 times %2</source>
        <translation>%1-mal gesehen %2</translation>
    </message>
    <message>
        <source>the same password as 1 other card: %1</source>
        <translation>dasselbe Passwort wie 1 andere Karte: %1</translation>
    </message>
    <message numerus="yes">
        <source>the same password as %n other cards: %1 and %2 more</source>
        <translation>
            <numerusform>dasselbe Passwort wie %n andere Karte: %1 und %2 weitere</numerusform>
            <numerusform>dasselbe Passwort wie %n andere Karten: %1 und %2 weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the same password as %n other cards: %1</source>
        <translation>
            <numerusform>dasselbe Passwort wie %n andere Karte: %1</numerusform>
            <numerusform>dasselbe Passwort wie %n andere Karten: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the year %1 is out of range</source>
        <translation>das Jahr %1 liegt außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>there is no month %1</source>
        <translation>es gibt keinen Monat %1</translation>
    </message>
    <message>
        <source>the month has no day %1</source>
        <translation>der Monat hat keinen Tag %1</translation>
    </message>
    <message>
        <source>not a date this can read</source>
        <translation>kein lesbares Datum</translation>
    </message>
    <message>
        <source>the number could be a day or a year</source>
        <translation>die Zahl könnte ein Tag oder ein Jahr sein</translation>
    </message>
    <message>
        <source>the day and the month could be either way</source>
        <translation>Tag und Monat könnten vertauscht sein</translation>
    </message>
    <message>
        <source>a year alone is not a date</source>
        <translation>ein Jahr allein ist kein Datum</translation>
    </message>
    <message>
        <source>Common words and passwords are easy to guess.</source>
        <translation>Gängige Wörter und Passwörter sind leicht zu erraten.</translation>
    </message>
    <message>
        <source>Common words are easy to guess, also with &quot;@&quot; for &quot;a&quot; or &quot;0&quot; for &quot;o&quot;.</source>
        <translation>Gängige Wörter sind leicht zu erraten, auch mit „@“ für „a“ oder „0“ für „o“.</translation>
    </message>
    <message>
        <source>It holds the card&apos;s own name or user name.</source>
        <translation>Es enthält den Namen der Karte oder den Benutzernamen.</translation>
    </message>
    <message>
        <source>It holds the card&apos;s own name or user name, with letters swapped for look-alikes.</source>
        <translation>Es enthält den Namen der Karte oder den Benutzernamen, mit Buchstaben durch ähnliche Zeichen ersetzt.</translation>
    </message>
    <message>
        <source>Repeats like &quot;aaa&quot; or &quot;abcabc&quot; are easy to guess.</source>
        <translation>Wiederholungen wie „aaa“ oder „abcabc“ sind leicht zu erraten.</translation>
    </message>
    <message>
        <source>Sequences like &quot;abc&quot; or &quot;6543&quot; are easy to guess.</source>
        <translation>Folgen wie „abc“ oder „6543“ sind leicht zu erraten.</translation>
    </message>
    <message>
        <source>Rows and patterns of keys on the keyboard are easy to guess.</source>
        <translation>Tastenreihen und Muster auf der Tastatur sind leicht zu erraten.</translation>
    </message>
    <message>
        <source>Dates are easy to guess.</source>
        <translation>Datumsangaben sind leicht zu erraten.</translation>
    </message>
    <message>
        <source>Years are easy to guess.</source>
        <translation>Jahreszahlen sind leicht zu erraten.</translation>
    </message>
    <message>
        <source>It is too short: add a few uncommon words.</source>
        <translation>Es ist zu kurz: Fügen Sie einige ungewöhnliche Wörter hinzu.</translation>
    </message>
</context>
<context>
    <name>HealthReportModel</name>
    <message>
        <source>Weak passwords</source>
        <translation>Schwache Passwörter</translation>
    </message>
    <message>
        <source>Reused passwords</source>
        <translation>Mehrfach verwendete Passwörter</translation>
    </message>
    <message>
        <source>Breached passwords</source>
        <translation>Geleakte Passwörter</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Abgelaufen</translation>
    </message>
    <message>
        <source>Expiring soon</source>
        <translation>Laufen bald ab</translation>
    </message>
    <message>
        <source>Dates that cannot be read</source>
        <translation>Unlesbare Datumsangaben</translation>
    </message>
</context>
<context>
    <name>HealthTexts</name>
    <message>
        <source>Health Report</source>
        <translation>Gesundheitsbericht</translation>
    </message>
    <message>
        <source>Expiring within (days):</source>
        <translation>Ablauf innerhalb von (Tagen):</translation>
    </message>
    <message>
        <source>Breach list file:</source>
        <translation>Datei der Leckliste:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Choose a breach list (SHA-1 hashes, sorted)</source>
        <translation>Leckliste wählen (SHA-1-Hashes, sortiert)</translation>
    </message>
    <message>
        <source>Look up passwords online (off unless you turn it on)</source>
        <translation>Passwörter online prüfen (aus, bis Sie es einschalten)</translation>
    </message>
    <message>
        <source>Only the first 5 characters of each password&apos;s SHA-1 hash leave this computer;
the service answers with every hash that starts with them, and the match is made here.</source>
        <translation>Nur die ersten 5 Zeichen des SHA-1-Hashes jedes Passworts verlassen diesen Computer;
der Dienst antwortet mit allen Hashes, die so beginnen, und der Abgleich geschieht hier.</translation>
    </message>
    <message>
        <source>Range service address:</source>
        <translation>Adresse des Range-Dienstes:</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Go to Card</source>
        <translation>Zur Karte</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
</context>
<context>
    <name>ImportExportTexts</name>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Exports of other password managers (*.xml *.csv *.json);;All files (*)</source>
        <translation>Exporte anderer Passwortmanager (*.xml *.csv *.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Keldra cannot tell which format this file is in:
&quot;%1&quot;
%2</source>
        <translation>Keldra kann nicht erkennen, in welchem Format diese Datei ist:
„%1“
%2</translation>
    </message>
    <message>
        <source>This file could be in more than one format:
&quot;%1&quot;
%2</source>
        <translation>Diese Datei könnte in mehr als einem Format sein:
„%1“
%2</translation>
    </message>
    <message>
        <source>Which one is it?</source>
        <translation>Welches ist es?</translation>
    </message>
</context>
<context>
    <name>ImportSummary</name>
    <message>
        <source>Imported from %1 into %2:</source>
        <translation>Importiert aus %1 in %2:</translation>
    </message>
    <message>
        <source>  categories: %1</source>
        <translation>  Kategorien: %1</translation>
    </message>
    <message>
        <source>  cards: %1</source>
        <translation>  Karten: %1</translation>
    </message>
    <message>
        <source>  cards: %1 (%2)</source>
        <translation>  Karten: %1 (%2)</translation>
    </message>
    <message>
        <source>  values moved into notes: %1</source>
        <translation>  in die Notizen verschobene Werte: %1</translation>
    </message>
    <message>
        <source>  too large to be sealed, in &quot;%1&quot; (not encrypted): %2</source>
        <translation>  zu groß zum Versiegeln, in „%1“ (nicht verschlüsselt): %2</translation>
    </message>
    <message>
        <source>  skipped: %1</source>
        <translation>  übersprungen: %1</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Wallet</source>
        <translation>B&amp;rieftasche</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Card name can not be empty string</source>
        <translation>Der Kartenname darf nicht leer sein</translation>
    </message>
    <message>
        <source>This wallet is kept in the classic format, the one the Windows program reads: it seals each card of an encrypted category in 4096 bytes at most and leaves the rest of the file readable.
Convert it to the strong format before the import? The whole wallet is then encrypted and takes every entry whole; the Windows program cannot open it.
Yes: convert, then import. No: import into the classic wallet. Cancel: import nothing.</source>
        <translation>Diese Brieftasche liegt im klassischen Format vor, das das Windows-Programm liest: Es versiegelt jede Karte einer verschlüsselten Kategorie in höchstens 4096 Bytes und lässt den Rest der Datei lesbar.
Vor dem Import in das starke Format umwandeln? Dann ist die ganze Brieftasche verschlüsselt und nimmt jeden Eintrag vollständig auf; das Windows-Programm kann sie nicht öffnen.
Ja: umwandeln, dann importieren. Nein: in die klassische Brieftasche importieren. Abbrechen: nichts importieren.</translation>
    </message>
    <message>
        <source>Cant save the category</source>
        <translation>Die Kategorie kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Nothing was imported: the wallet is as it was.</source>
        <translation>Nichts wurde importiert: Die Brieftasche ist unverändert.</translation>
    </message>
    <message>
        <source>This wallet was saved by a newer version of Keldra and cannot be opened here.
Please get the latest version from https://keldra.org/download</source>
        <translation>Diese Brieftasche wurde von einer neueren Version von Keldra gespeichert und kann hier nicht geöffnet werden.
Bitte laden Sie die neueste Version von https://keldra.org/download</translation>
    </message>
    <message>
        <source>Please input wallet password in order to upgrade wallet file to last version!</source>
        <translation>Bitte geben Sie das Passwort der Brieftasche ein, um die Datei auf die neueste Version zu bringen!</translation>
    </message>
    <message>
        <source>Cannot open file!</source>
        <translation>Die Datei kann nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>Cannot create file!</source>
        <translation>Die Datei kann nicht angelegt werden!</translation>
    </message>
    <message>
        <source>Invalid file format!</source>
        <translation>Ungültiges Dateiformat!</translation>
    </message>
    <message>
        <source>Can not open read-only files</source>
        <translation>Schreibgeschützte Dateien können nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Load unsupported version of CNode!</source>
        <translation>Nicht unterstützte Version eines Eintrags (CNode)!</translation>
    </message>
    <message>
        <source>The wallet file is damaged or was changed!</source>
        <translation>Die Brieftaschendatei ist beschädigt oder wurde verändert!</translation>
    </message>
    <message>
        <source>An error occured while reading from file!</source>
        <translation>Beim Lesen der Datei ist ein Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>The wallet file was replaced or changed by another program, and the two could not be merged.
Nothing was written to it: the change was not saved.</source>
        <translation>Die Brieftaschendatei wurde von einem anderen Programm ersetzt oder geändert, und beide konnten nicht zusammengeführt werden.
Es wurde nichts hineingeschrieben: Die Änderung wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>The wallet file was removed by another program.
The wallet was written to it anew.</source>
        <translation>Die Brieftaschendatei wurde von einem anderen Programm entfernt.
Die Brieftasche wurde neu hineingeschrieben.</translation>
    </message>
    <message>
        <source>The other copy of this wallet has another password.
Enter it to merge its encrypted categories.</source>
        <translation>Die andere Kopie dieser Brieftasche hat ein anderes Passwort.
Geben Sie es ein, um ihre verschlüsselten Kategorien zusammenzuführen.</translation>
    </message>
    <message>
        <source>An error occured while initializing passwords!</source>
        <translation>Beim Einrichten der Passwörter ist ein Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>Password is incorrect!</source>
        <translation>Das Passwort ist falsch!</translation>
    </message>
    <message>
        <source>Wallet is blocked!</source>
        <translation>Die Brieftasche ist blockiert!</translation>
    </message>
    <message>
        <source>Wallet is locked!</source>
        <translation>Die Brieftasche ist gesperrt!</translation>
    </message>
    <message>
        <source>Passwords entered do not match!</source>
        <translation>Die eingegebenen Passwörter stimmen nicht überein!</translation>
    </message>
    <message>
        <source>An error has occured while attempting to set password!</source>
        <translation>Beim Setzen des Passworts ist ein Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>New password and retyped password are not the same!</source>
        <translation>Neues und wiederholtes Passwort stimmen nicht überein!</translation>
    </message>
    <message>
        <source>An error occurred while changing password!</source>
        <translation>Beim Ändern des Passworts ist ein Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>Unable to change password
internal error!</source>
        <translation>Das Passwort kann nicht geändert werden
interner Fehler!</translation>
    </message>
    <message>
        <source>Unable to change password
Old password is wrong!</source>
        <translation>Das Passwort kann nicht geändert werden
Das alte Passwort ist falsch!</translation>
    </message>
    <message>
        <source>Lock failed. Exiting ...</source>
        <translation>Sperren fehlgeschlagen. Das Programm wird beendet ...</translation>
    </message>
    <message>
        <source>Decrypt data before exporting?</source>
        <translation>Daten vor dem Export entschlüsseln?</translation>
    </message>
    <message>
        <source>Unable to decrypt data</source>
        <translation>Die Daten können nicht entschlüsselt werden</translation>
    </message>
    <message>
        <source>Export is done!</source>
        <translation>Der Export ist fertig!</translation>
    </message>
    <message>
        <source>No matches found!</source>
        <translation>Keine Treffer gefunden!</translation>
    </message>
    <message>
        <source>Application is not installed properly!</source>
        <translation>Das Programm ist nicht richtig installiert!</translation>
    </message>
    <message>
        <source>Cannot read Wallet Images</source>
        <translation>Die Bilder der Brieftasche können nicht gelesen werden</translation>
    </message>
    <message>
        <source>Clipboard operation fail!</source>
        <translation>Der Vorgang mit der Zwischenablage ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>New password is same as old password!</source>
        <translation>Das neue Passwort ist dasselbe wie das alte!</translation>
    </message>
    <message>
        <source>New password and confirm password don&apos;t match!</source>
        <translation>Neues Passwort und Bestätigung stimmen nicht überein!</translation>
    </message>
    <message>
        <source>Field cannot be empty</source>
        <translation>Das Feld darf nicht leer sein</translation>
    </message>
    <message>
        <source>Field cannot be 0</source>
        <translation>Das Feld darf nicht 0 sein</translation>
    </message>
    <message>
        <source>Category name can not be empty string</source>
        <translation>Der Kategoriename darf nicht leer sein</translation>
    </message>
    <message>
        <source>File Exist. Overwrite?</source>
        <translation>Die Datei existiert. Überschreiben?</translation>
    </message>
    <message>
        <source>Cant save the card</source>
        <translation>Die Karte kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>The card &quot;%1&quot; was removed while its editor was open.
Keep what you entered as a new card?</source>
        <translation>Die Karte „%1“ wurde entfernt, während ihr Editor offen war.
Das Eingegebene als neue Karte behalten?</translation>
    </message>
    <message>
        <source>What you had open over the wallet waits for its password and would be lost.
Close anyway?</source>
        <translation>Was Sie über der Brieftasche offen hatten, wartet auf ihr Passwort und ginge verloren.
Trotzdem schließen?</translation>
    </message>
    <message>
        <source>Failed to launch help.</source>
        <translation>Die Hilfe konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Warning!
Cannot update card in storage!</source>
        <translation>Warnung!
Die Karte kann nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>The category was removed while its dialog was open.</source>
        <translation>Die Kategorie wurde entfernt, während ihr Dialog offen war.</translation>
    </message>
    <message>
        <source>Warning!
Cannot update category in storage!</source>
        <translation>Warnung!
Die Kategorie kann nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>Delete category &apos;%1&apos;. Are you sure?</source>
        <translation>Kategorie „%1“ löschen. Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Warning!
Cannot delete category in storage</source>
        <translation>Warnung!
Die Kategorie kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Delete &apos;%1&apos;.
 Are you sure?</source>
        <translation>„%1“ löschen.
 Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Warning!
Cannot delete card in storage</source>
        <translation>Warnung!
Die Karte kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>The exported file is not encrypted: anyone who can read it can read every password in it. Continue?</source>
        <translation>Die exportierte Datei ist nicht verschlüsselt: Wer sie lesen kann, kann jedes Passwort darin lesen. Fortfahren?</translation>
    </message>
    <message>
        <source>There are not cards in current category!</source>
        <translation>Die aktuelle Kategorie enthält keine Karten!</translation>
    </message>
    <message>
        <source>Printer would not initalize</source>
        <translation>Der Drucker ließ sich nicht einrichten</translation>
    </message>
    <message>
        <source>Could not start page</source>
        <translation>Die Seite konnte nicht begonnen werden</translation>
    </message>
    <message>
        <source>The printable area of the page is smaller than one card</source>
        <translation>Der bedruckbare Bereich der Seite ist kleiner als eine Karte</translation>
    </message>
    <message>
        <source>Another program, %1, already keeps the desktop&apos;s passwords (Secret Service). Keldra leaves them to it and goes on without them.</source>
        <translation>Ein anderes Programm, %1, verwaltet bereits die Passwörter des Desktops (Secret Service). Keldra überlässt sie ihm und arbeitet ohne sie weiter.</translation>
    </message>
    <message>
        <source>Another program already keeps the desktop&apos;s passwords (Secret Service). Keldra leaves them to it and goes on without them.</source>
        <translation>Ein anderes Programm verwaltet bereits die Passwörter des Desktops (Secret Service). Keldra überlässt sie ihm und arbeitet ohne sie weiter.</translation>
    </message>
    <message>
        <source>Keldra cannot reach the desktop&apos;s session bus, so it cannot keep the desktop&apos;s passwords (Secret Service).</source>
        <translation>Keldra erreicht den Sitzungsbus des Desktops nicht und kann daher die Passwörter des Desktops nicht verwalten (Secret Service).</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>Prozess %1</translation>
    </message>
    <message>
        <source>%1 (process %2)</source>
        <translation>%1 (Prozess %2)</translation>
    </message>
    <message>
        <source>In the classic format anyone who has the file can read the names, the notes, the tree and every card outside sealed categories, and the sealed cards are kept with a 40-bit key.
Write the wallet in the classic format?</source>
        <translation>Im klassischen Format kann jeder, der die Datei hat, die Namen, die Notizen, den Baum und jede Karte außerhalb versiegelter Kategorien lesen, und die versiegelten Karten sind nur mit einem 40-Bit-Schlüssel geschützt.
Die Brieftasche im klassischen Format schreiben?</translation>
    </message>
    <message>
        <source>Error while decrypting cards!</source>
        <translation>Fehler beim Entschlüsseln der Karten!</translation>
    </message>
    <message>
        <source>Can&apos;t update item in storage!</source>
        <translation>Der Eintrag kann nicht gespeichert werden!</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n cards to &quot;%1&quot;.</source>
        <translation>
            <numerusform>%n Karte nach „%1“ exportiert.</numerusform>
            <numerusform>%n Karten nach „%1“ exportiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sealed cards were left out: they need the wallet&apos;s password.</source>
        <translation>
            <numerusform>%n versiegelte Karte wurde ausgelassen: Sie braucht das Passwort der Brieftasche.</numerusform>
            <numerusform>%n versiegelte Karten wurden ausgelassen: Sie brauchen das Passwort der Brieftasche.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NodeMenus</name>
    <message>
        <source>New Card</source>
        <translation>Neue Karte</translation>
    </message>
    <message>
        <source>New Category</source>
        <translation>Neue Kategorie</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
</context>
<context>
    <name>Otp</name>
    <message>
        <source>The card has no one-time code (no otpauth:// line in its notes).</source>
        <translation>Die Karte hat keinen Einmalcode (keine otpauth://-Zeile in ihren Notizen).</translation>
    </message>
    <message>
        <source>The one-time code could not be made.</source>
        <translation>Der Einmalcode konnte nicht erzeugt werden.</translation>
    </message>
    <message>
        <source>This is not a one-time code&apos;s URI: it must start with otpauth://totp/.</source>
        <translation>Das ist keine URI eines Einmalcodes: Sie muss mit otpauth://totp/ beginnen.</translation>
    </message>
    <message>
        <source>Counter-based codes (otpauth://hotp/) are not supported, only time-based ones (otpauth://totp/).</source>
        <translation>Zählerbasierte Codes (otpauth://hotp/) werden nicht unterstützt, nur zeitbasierte (otpauth://totp/).</translation>
    </message>
    <message>
        <source>The URI names no time-based code: it must start with otpauth://totp/.</source>
        <translation>Die URI nennt keinen zeitbasierten Code: Sie muss mit otpauth://totp/ beginnen.</translation>
    </message>
    <message>
        <source>The URI has no parameters: it needs at least secret=... after a &quot;?&quot;.</source>
        <translation>Die URI hat keine Parameter: Sie braucht mindestens secret=... nach einem „?“.</translation>
    </message>
    <message>
        <source>The URI&apos;s label has a broken %-escape.</source>
        <translation>Die Bezeichnung der URI enthält eine fehlerhafte %-Maskierung.</translation>
    </message>
    <message>
        <source>The URI has no secret (secret=...).</source>
        <translation>Die URI hat kein Geheimnis (secret=...).</translation>
    </message>
    <message>
        <source>The secret is empty.</source>
        <translation>Das Geheimnis ist leer.</translation>
    </message>
</context>
<context>
    <name>PrintTexts</name>
    <message>
        <source>Print as &amp;list</source>
        <translation>Als &amp;Liste drucken</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Encrypted category: its cards are printed only after the wallet&apos;s password is given.</source>
        <translation>Verschlüsselte Kategorie: Ihre Karten werden erst gedruckt, wenn das Passwort der Brieftasche eingegeben ist.</translation>
    </message>
</context>
<context>
    <name>SearchTexts</name>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Search in Hidden Fields</source>
        <translation>In verborgenen Feldern suchen</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>Search For:</source>
        <translation>Suchen nach:</translation>
    </message>
    <message>
        <source>Decrypt Categories</source>
        <translation>Kategorien entschlüsseln</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>Suchergebnisse</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
</context>
<context>
    <name>SecurityTexts</name>
    <message>
        <source>Security</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>This wallet is kept in the classic format.</source>
        <translation>Diese Brieftasche liegt im klassischen Format vor.</translation>
    </message>
    <message>
        <source>This wallet is kept in the strong format.</source>
        <translation>Diese Brieftasche liegt im starken Format vor.</translation>
    </message>
    <message>
        <source>Classic: the format of the Windows program</source>
        <translation>Klassisch: das Format des Windows-Programms</translation>
    </message>
    <message>
        <source>Only the cards of categories marked &quot;Encrypt&quot; are sealed, with a 40-bit key.
Names, notes, the tree and every other card can be read by anyone who has the file.</source>
        <translation>Nur die Karten der mit „Verschlüsseln“ markierten Kategorien werden versiegelt, mit einem 40-Bit-Schlüssel.
Namen, Notizen, den Baum und alle anderen Karten kann jeder lesen, der die Datei hat.</translation>
    </message>
    <message>
        <source>Strong: encrypt the whole wallet</source>
        <translation>Stark: die ganze Brieftasche verschlüsseln</translation>
    </message>
    <message>
        <source>Everything in the file is encrypted and authenticated under the wallet&apos;s password.
The Windows program cannot open it.</source>
        <translation>Alles in der Datei ist mit dem Passwort der Brieftasche verschlüsselt und authentifiziert.
Das Windows-Programm kann sie nicht öffnen.</translation>
    </message>
    <message>
        <source>Only the sealed categories of this wallet are encrypted, with a 40-bit key. The strong format encrypts the whole wallet.</source>
        <translation>Nur die versiegelten Kategorien dieser Brieftasche sind verschlüsselt, mit einem 40-Bit-Schlüssel. Das starke Format verschlüsselt die ganze Brieftasche.</translation>
    </message>
    <message>
        <source>This wallet has no password: anyone who has the file can read everything in it. The strong format encrypts the whole wallet under a password.</source>
        <translation>Diese Brieftasche hat kein Passwort: Wer die Datei hat, kann alles darin lesen. Das starke Format verschlüsselt die ganze Brieftasche mit einem Passwort.</translation>
    </message>
    <message>
        <source>Security...</source>
        <translation>Sicherheit...</translation>
    </message>
    <message>
        <source>Do not show this again</source>
        <translation>Nicht mehr zeigen</translation>
    </message>
    <message>
        <source>This wallet is locked</source>
        <translation>Diese Brieftasche ist gesperrt</translation>
    </message>
    <message>
        <source>The whole wallet is encrypted. Give its password to see it again.</source>
        <translation>Die ganze Brieftasche ist verschlüsselt. Geben Sie ihr Passwort ein, um sie wieder zu sehen.</translation>
    </message>
    <message>
        <source>What you had open is kept as it was and comes back with the password.</source>
        <translation>Was Sie offen hatten, bleibt erhalten und kehrt mit dem Passwort zurück.</translation>
    </message>
    <message>
        <source>Unlock...</source>
        <translation>Entsperren...</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Entsperren</translation>
    </message>
</context>
<context>
    <name>ViewTexts</name>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
</context>
</TS>
