<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CAppAboutDlg</name>
    <message>
        <source>About Keldra</source>
        <translation>O programie Keldra</translation>
    </message>
    <message>
        <source>Your cards and passwords,
kept in one sealed wallet.</source>
        <translation>Twoje karty i hasła
w jednym zamkniętym portfelu.</translation>
    </message>
    <message>
        <source>Opens in the browser</source>
        <translation>Otwiera się w przeglądarce</translation>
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
        <translation>Nic do skopiowania: nie wybrano karty</translation>
    </message>
    <message>
        <source>Nothing to copy: &quot;%1&quot; has no password or PIN</source>
        <translation>Nic do skopiowania: „%1” nie ma hasła ani PIN-u</translation>
    </message>
    <message>
        <source>Nothing to copy: &quot;%1&quot; has no user name or number</source>
        <translation>Nic do skopiowania: „%1” nie ma nazwy użytkownika ani numeru</translation>
    </message>
    <message>
        <source>Nothing to open: no card is selected</source>
        <translation>Nic do otwarcia: nie wybrano karty</translation>
    </message>
    <message>
        <source>Nothing to open: &quot;%1&quot; has no web or mail address</source>
        <translation>Nic do otwarcia: „%1” nie ma adresu WWW ani e-mail</translation>
    </message>
    <message>
        <source>Nothing to copy: &quot;%1&quot; has no one-time code</source>
        <translation>Nic do skopiowania: „%1” nie ma kodu jednorazowego</translation>
    </message>
    <message>
        <source>One-time code</source>
        <translation>Kod jednorazowy</translation>
    </message>
</context>
<context>
    <name>CCardFreeFormShow</name>
    <message>
        <source>Small</source>
        <translation>Mała</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Duża</translation>
    </message>
</context>
<context>
    <name>CCardKindPage</name>
    <message>
        <source>Notes</source>
        <translation>Notatki</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Mała</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Duża</translation>
    </message>
</context>
<context>
    <name>CCardMedia</name>
    <message>
        <source>Top left</source>
        <translation>U góry po lewej</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>U góry</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>U góry po prawej</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Po lewej</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Na środku</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Po prawej</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>Na dole po lewej</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Na dole</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Na dole po prawej</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Sąsiadująco</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>Unlink </source>
        <translation>Odłącz </translation>
    </message>
    <message>
        <source>Unlink picture</source>
        <translation>Odłącz obraz</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>Położenie</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Play On Open</source>
        <translation>Odtwarzaj przy otwarciu</translation>
    </message>
    <message>
        <source>Unlink sound</source>
        <translation>Odłącz dźwięk</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Change picture</source>
        <translation>Zmień obraz</translation>
    </message>
    <message>
        <source>Link picture</source>
        <translation>Połącz obraz</translation>
    </message>
    <message>
        <source>Change sound</source>
        <translation>Zmień dźwięk</translation>
    </message>
    <message>
        <source>Link sound</source>
        <translation>Połącz dźwięk</translation>
    </message>
</context>
<context>
    <name>CCardProperties</name>
    <message>
        <source>Colors</source>
        <translation>Kolory</translation>
    </message>
    <message>
        <source>Card Color</source>
        <translation>Kolor karty</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Kolor tekstu</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Ramka</translation>
    </message>
    <message>
        <source>Show Icon</source>
        <translation>Pokaż ikonę</translation>
    </message>
    <message>
        <source>Hiddens</source>
        <translation>Pola ukryte</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ukryj</translation>
    </message>
</context>
<context>
    <name>CCardSheet</name>
    <message>
        <source>Card pages</source>
        <translation>Strony karty</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Właściwości</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Set up one-time code...</source>
        <translation>Ustaw kod jednorazowy...</translation>
    </message>
    <message>
        <source>Set up one-time code</source>
        <translation>Ustaw kod jednorazowy</translation>
    </message>
</context>
<context>
    <name>CCardView</name>
    <message>
        <source>Card</source>
        <translation>Karta</translation>
    </message>
</context>
<context>
    <name>CCreateCategoryDlg</name>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Szyfruj</translation>
    </message>
    <message>
        <source>Change default card icon</source>
        <translation>Zmień ikonę domyślnej karty</translation>
    </message>
    <message>
        <source>Change category icon</source>
        <translation>Zmień ikonę kategorii</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Default Card:</source>
        <translation>Domyślna karta:</translation>
    </message>
    <message>
        <source>Category Icon:</source>
        <translation>Ikona kategorii:</translation>
    </message>
</context>
<context>
    <name>CEnterPasswordDlg</name>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>Enter password:</source>
        <translation>Podaj hasło:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Potwierdź hasło:</translation>
    </message>
    <message>
        <source>Old password:</source>
        <translation>Stare hasło:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Nowe hasło:</translation>
    </message>
    <message>
        <source>For the wallet “%1”
in %2</source>
        <translation>Dla portfela „%1”
w %2</translation>
    </message>
</context>
<context>
    <name>CFloatEdit</name>
    <message>
        <source>The number must be smaller than %f</source>
        <translation>Liczba musi być mniejsza niż %f</translation>
    </message>
    <message>
        <source>The number must be greater than %f</source>
        <translation>Liczba musi być większa niż %f</translation>
    </message>
</context>
<context>
    <name>CGeneratorOptions</name>
    <message>
        <source>&amp;Digits (0-9)</source>
        <translation>&amp;Cyfry (0-9)</translation>
    </message>
    <message>
        <source>Lo&amp;wer-case letters (a-z)</source>
        <translation>&amp;Małe litery (a-z)</translation>
    </message>
    <message>
        <source>&amp;Upper-case letters (A-Z)</source>
        <translation>&amp;Wielkie litery (A-Z)</translation>
    </message>
    <message>
        <source>&amp;Symbols (!#%...)</source>
        <translation>&amp;Symbole (!#%...)</translation>
    </message>
    <message>
        <source>PIN generator options</source>
        <translation>Opcje generatora PIN-u</translation>
    </message>
    <message>
        <source>Password generator options</source>
        <translation>Opcje generatora haseł</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>&amp;Hasło</translation>
    </message>
    <message>
        <source>Pass&amp;phrase</source>
        <translation>&amp;Fraza</translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <translation>&amp;Długość:</translation>
    </message>
    <message>
        <source>Leave out &amp;look-alikes (0 O o I l 1 |)</source>
        <translation>Pomiń &amp;podobne znaki (0 O o I l 1 |)</translation>
    </message>
    <message>
        <source>&amp;Words:</source>
        <translation>Sł&amp;owa:</translation>
    </message>
</context>
<context>
    <name>CHealthReportDlg</name>
    <message numerus="yes">
        <source>%n cards checked: %1.</source>
        <translation>
            <numerusform>Sprawdzono %n kartę: %1.</numerusform>
            <numerusform>Sprawdzono %n karty: %1.</numerusform>
            <numerusform>Sprawdzono %n kart: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n findings</source>
        <translation>
            <numerusform>%n wynik</numerusform>
            <numerusform>%n wyniki</numerusform>
            <numerusform>%n wyników</numerusform>
        </translation>
    </message>
    <message>
        <source>Breaches were not looked up: choose a breach list or turn on the online lookup.</source>
        <translation>Wycieków nie sprawdzono: wybierz listę wycieków lub włącz sprawdzanie online.</translation>
    </message>
    <message>
        <source>Breaches were looked up online at %1.</source>
        <translation>Wycieki sprawdzono online w %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n cards of locked categories were not checked (they open with the wallet&apos;s password).</source>
        <translation>
            <numerusform>%n karty w zablokowanych kategoriach nie sprawdzono (otwierają się hasłem portfela).</numerusform>
            <numerusform>%n karty w zablokowanych kategoriach nie zostały sprawdzone (otwierają się hasłem portfela).</numerusform>
            <numerusform>%n kart w zablokowanych kategoriach nie sprawdzono (otwierają się hasłem portfela).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Keldra Help</source>
        <translation>Pomoc Keldra</translation>
    </message>
    <message>
        <source>Search the help</source>
        <translation>Szukaj w pomocy</translation>
    </message>
    <message numerus="yes">
        <source>%n places</source>
        <translation>
            <numerusform>%n miejsce</numerusform>
            <numerusform>%n miejsca</numerusform>
            <numerusform>%n miejsc</numerusform>
        </translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Tematy pomocy</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Tekst pomocy</translation>
    </message>
    <message>
        <source>Open in the &amp;Desktop&apos;s Viewer</source>
        <translation>Otwórz w &amp;przeglądarce pulpitu</translation>
    </message>
    <message>
        <source>%1(1) manual page</source>
        <translation>Strona podręcznika %1(1)</translation>
    </message>
    <message>
        <source>The help files are not installed (looked in %1).</source>
        <translation>Pliki pomocy nie są zainstalowane (szukano w %1).</translation>
    </message>
    <message>
        <source>No help found</source>
        <translation>Nie znaleziono pomocy</translation>
    </message>
    <message>
        <source>1 place</source>
        <translation>1 miejsce</translation>
    </message>
</context>
<context>
    <name>CImportSummaryDlg</name>
    <message>
        <source>Summary</source>
        <translation>Podsumowanie</translation>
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
        <translation>To pole mieści najwyżej 1 znak: resztę pominięto.</translation>
    </message>
    <message numerus="yes">
        <source>This field takes at most %n characters: the rest was left out.</source>
        <translation>
            <numerusform>To pole mieści najwyżej %n znak: resztę pominięto.</numerusform>
            <numerusform>To pole mieści najwyżej %n znaki: resztę pominięto.</numerusform>
            <numerusform>To pole mieści najwyżej %n znaków: resztę pominięto.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters, more than the %1 the Windows program&apos;s editor takes: kept whole.</source>
        <translation>
            <numerusform>%n znak, więcej niż %1 w edytorze programu dla Windows: zachowano w całości.</numerusform>
            <numerusform>%n znaki, więcej niż %1 w edytorze programu dla Windows: zachowano w całości.</numerusform>
            <numerusform>%n znaków, więcej niż %1 w edytorze programu dla Windows: zachowano w całości.</numerusform>
        </translation>
    </message>
    <message>
        <source>Only digits go here.</source>
        <translation>Tu wpisuje się tylko cyfry.</translation>
    </message>
</context>
<context>
    <name>CLastOpenedFileDoesnotExistPrompt</name>
    <message>
        <source>Open Existing</source>
        <translation>Otwórz istniejący</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>Utwórz nowy</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Ready</source>
        <translation>Gotowy</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Pasek narzędzi</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karty</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notatki</translation>
    </message>
    <message>
        <source>Edit parent ca&amp;tegory</source>
        <translation>Edytuj nadrzędną ka&amp;tegorię</translation>
    </message>
    <message>
        <source>Edit ca&amp;tegory</source>
        <translation>Edytuj ka&amp;tegorię</translation>
    </message>
</context>
<context>
    <name>COptionsDlg</name>
    <message>
        <source>Incorrect attempts</source>
        <translation>Błędne próby</translation>
    </message>
    <message>
        <source>Lock for minutes</source>
        <translation>Blokada na minuty</translation>
    </message>
    <message>
        <source>Minutes of inactivity</source>
        <translation>Minuty bezczynności</translation>
    </message>
    <message>
        <source>Prompt for password on open</source>
        <translation>Pytaj o hasło przy otwieraniu</translation>
    </message>
    <message>
        <source>After </source>
        <translation>Po </translation>
    </message>
    <message>
        <source>Lock Wallet </source>
        <translation>Zablokuj portfel </translation>
    </message>
    <message>
        <source>Close Wallet</source>
        <translation>Zamknij portfel</translation>
    </message>
    <message>
        <source>Lock for</source>
        <translation>Zablokuj na</translation>
    </message>
    <message>
        <source>minutes inactivity</source>
        <translation>min bezczynności</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>min</translation>
    </message>
    <message>
        <source>incorrect attempts</source>
        <translation>błędnych próbach</translation>
    </message>
    <message>
        <source>&amp;Language (from the next start):</source>
        <translation>&amp;Język (od następnego uruchomienia):</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Język systemu</translation>
    </message>
</context>
<context>
    <name>COtpCodeBar</name>
    <message>
        <source>One-time code</source>
        <translation>Kod jednorazowy</translation>
    </message>
    <message>
        <source>%1, %2 seconds left</source>
        <translation>%1, zostało %2 s</translation>
    </message>
</context>
<context>
    <name>COtpSetupDlg</name>
    <message>
        <source>Set Up One-Time Code</source>
        <translation>Ustaw kod jednorazowy</translation>
    </message>
    <message>
        <source>Paste the code&apos;s otpauth:// URI or its base32 secret, or read the QR code from a picture of it.</source>
        <translation>Wklej adres URI otpauth:// kodu lub jego sekret base32 albo odczytaj kod QR z obrazu.</translation>
    </message>
    <message>
        <source>Key URI or secret:</source>
        <translation>URI klucza lub sekret:</translation>
    </message>
    <message>
        <source>Read QR Code from Picture...</source>
        <translation>Odczytaj kod QR z obrazu...</translation>
    </message>
    <message>
        <source>Show as QR code, to scan with a phone</source>
        <translation>Pokaż jako kod QR do zeskanowania telefonem</translation>
    </message>
    <message>
        <source>Remove Code</source>
        <translation>Usuń kod</translation>
    </message>
    <message>
        <source>The picture shows no QR code that can be read.</source>
        <translation>Na obrazie nie ma czytelnego kodu QR.</translation>
    </message>
    <message>
        <source>The file is not a picture that can be read.</source>
        <translation>Plik nie jest czytelnym obrazem.</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif);;All files (*)</source>
        <translation>Obrazy (*.png *.jpg *.jpeg *.bmp *.gif);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>A time-based code of %1 digits every %2 seconds (%3)</source>
        <translation>Kod czasowy: %1 cyfr co %2 s (%3)</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <translation>%1 dla %2</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>Kod QR</translation>
    </message>
</context>
<context>
    <name>CQtAppDialogs</name>
    <message>
        <source>Keldra (*.wal);;All Files (*)</source>
        <translation>Keldra (*.wal);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Keldra files (*.wal)</source>
        <translation>Pliki Keldra (*.wal)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Folder of the new wallet</source>
        <translation>Folder nowego portfela</translation>
    </message>
</context>
<context>
    <name>CQuickSearch</name>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
</context>
<context>
    <name>CQuickSearchField</name>
    <message>
        <source>Clear the search</source>
        <translation>Wyczyść wyszukiwanie</translation>
    </message>
</context>
<context>
    <name>CQuickSearchView</name>
    <message>
        <source>Search results</source>
        <translation>Wyniki wyszukiwania</translation>
    </message>
</context>
<context>
    <name>CSecretFieldRow</name>
    <message>
        <source>Generate</source>
        <translation>Generuj</translation>
    </message>
    <message>
        <source>Generator options for the PIN</source>
        <translation>Opcje generatora dla PIN-u</translation>
    </message>
    <message>
        <source>Generator options for the password</source>
        <translation>Opcje generatora dla hasła</translation>
    </message>
    <message numerus="yes">
        <source>Strength: %n bits</source>
        <translation>
            <numerusform>Siła: %n bit</numerusform>
            <numerusform>Siła: %n bity</numerusform>
            <numerusform>Siła: %n bitów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No passphrase of %n words fits in %1 characters</source>
        <translation>
            <numerusform>Fraza z %n słowa nie mieści się w %1 znakach</numerusform>
            <numerusform>Fraza z %n słów nie mieści się w %1 znakach</numerusform>
            <numerusform>Fraza z %n słów nie mieści się w %1 znakach</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fill the field with a random passphrase of %n words</source>
        <translation>
            <numerusform>Wypełnij pole losową frazą z %n słowa</numerusform>
            <numerusform>Wypełnij pole losową frazą z %n słów</numerusform>
            <numerusform>Wypełnij pole losową frazą z %n słów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fill the field with a random PIN of %n characters</source>
        <translation>
            <numerusform>Wypełnij pole losowym PIN-em z %n znaku</numerusform>
            <numerusform>Wypełnij pole losowym PIN-em z %n znaków</numerusform>
            <numerusform>Wypełnij pole losowym PIN-em z %n znaków</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fill the field with a random password of %n characters</source>
        <translation>
            <numerusform>Wypełnij pole losowym hasłem z %n znaku</numerusform>
            <numerusform>Wypełnij pole losowym hasłem z %n znaków</numerusform>
            <numerusform>Wypełnij pole losowym hasłem z %n znaków</numerusform>
        </translation>
    </message>
    <message>
        <source>Hide the PIN</source>
        <translation>Ukryj PIN</translation>
    </message>
    <message>
        <source>Hide the password</source>
        <translation>Ukryj hasło</translation>
    </message>
    <message>
        <source>Show the PIN</source>
        <translation>Pokaż PIN</translation>
    </message>
    <message>
        <source>Show the password</source>
        <translation>Pokaż hasło</translation>
    </message>
</context>
<context>
    <name>CSelectCardDlg</name>
    <message>
        <source>Card types</source>
        <translation>Rodzaje kart</translation>
    </message>
</context>
<context>
    <name>CSelectIconDlg</name>
    <message>
        <source>Select Icon</source>
        <translation>Wybierz ikonę</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Ikony</translation>
    </message>
</context>
<context>
    <name>CShowCardDialog</name>
    <message>
        <source>Notes</source>
        <translation>Notatki</translation>
    </message>
</context>
<context>
    <name>CWelcomePage</name>
    <message>
        <source>Welcome to Keldra</source>
        <translation>Witaj w programie Keldra</translation>
    </message>
    <message>
        <source>Keldra keeps your passwords, bank and credit cards, identity papers and notes in a wallet: one file, encrypted with a password only you know. How would you like to start?</source>
        <translation>Keldra przechowuje Twoje hasła, karty bankowe i kredytowe, dokumenty tożsamości i notatki w portfelu: jednym pliku zaszyfrowanym hasłem, które znasz tylko Ty. Od czego chcesz zacząć?</translation>
    </message>
    <message>
        <source>My Wallet</source>
        <translation>Mój portfel</translation>
    </message>
    <message>
        <source>Create a new wallet</source>
        <translation>Utwórz nowy portfel</translation>
    </message>
    <message>
        <source>An empty wallet in your documents folder, encrypted with a password you choose.</source>
        <translation>Pusty portfel w folderze dokumentów, zaszyfrowany wybranym przez Ciebie hasłem.</translation>
    </message>
    <message>
        <source>Open an existing wallet</source>
        <translation>Otwórz istniejący portfel</translation>
    </message>
    <message>
        <source>A wallet file (.wal) you already have, also one the Windows program made.</source>
        <translation>Plik portfela (.wal), który już masz, także utworzony przez program dla Windows.</translation>
    </message>
    <message>
        <source>Import from another password manager</source>
        <translation>Importuj z innego menedżera haseł</translation>
    </message>
    <message>
        <source>An export of KeePass or KeePassXC, Bitwarden, Chrome or Firefox, into a new wallet.</source>
        <translation>Eksport z KeePass lub KeePassXC, Bitwarden, Chrome albo Firefox do nowego portfela.</translation>
    </message>
    <message>
        <source>A new wallet</source>
        <translation>Nowy portfel</translation>
    </message>
    <message>
        <source>A new wallet with what you import</source>
        <translation>Nowy portfel z importowanymi danymi</translation>
    </message>
    <message>
        <source>The whole wallet is encrypted with this password. Keep it safe: without it nobody can open the wallet, not even you.</source>
        <translation>Cały portfel jest szyfrowany tym hasłem. Przechowuj je bezpiecznie: bez niego nikt nie otworzy portfela, nawet Ty.</translation>
    </message>
    <message>
        <source>The wallet needs a name.</source>
        <translation>Portfel musi mieć nazwę.</translation>
    </message>
    <message>
        <source>A wallet&apos;s name cannot hold &quot;/&quot;.</source>
        <translation>Nazwa portfela nie może zawierać „/”.</translation>
    </message>
    <message>
        <source>Type the wallet&apos;s password twice.</source>
        <translation>Wpisz hasło portfela dwa razy.</translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation>Hasła się różnią.</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>słabe</translation>
    </message>
    <message>
        <source>fair</source>
        <translation>średnie</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>silne</translation>
    </message>
    <message>
        <source>Other folder...</source>
        <translation>Inny folder...</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Create wallet</source>
        <translation>Utwórz portfel</translation>
    </message>
    <message>
        <source>Wallet &amp;name:</source>
        <translation>&amp;Nazwa portfela:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Plik:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Hasło:</translation>
    </message>
    <message>
        <source>&amp;Confirm password:</source>
        <translation>&amp;Potwierdź hasło:</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>Siła:</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Siła</translation>
    </message>
    <message>
        <source>Import: %1</source>
        <translation>Import: %1</translation>
    </message>
    <message>
        <source>Create wallet and import</source>
        <translation>Utwórz portfel i importuj</translation>
    </message>
    <message>
        <source>%1 bits, %2</source>
        <translation>%1 bitów, %2</translation>
    </message>
</context>
<context>
    <name>CardDisplay</name>
    <message>
        <source>Call this number if card is lost:</source>
        <translation>W razie zgubienia karty dzwoń:</translation>
    </message>
    <message>
        <source>Expires : </source>
        <translation>Ważna do : </translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>Pokaż hasło</translation>
    </message>
    <message>
        <source>Hide Password</source>
        <translation>Ukryj hasło</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ukryj</translation>
    </message>
    <message>
        <source> Account</source>
        <translation> konto</translation>
    </message>
    <message>
        <source>Sort Code : </source>
        <translation>Kod banku : </translation>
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
        <translation>Numer dostępu : </translation>
    </message>
    <message>
        <source>Card Number : </source>
        <translation>Numer karty : </translation>
    </message>
    <message>
        <source>Call if card is lost: </source>
        <translation>Po zgubieniu dzwoń: </translation>
    </message>
    <message>
        <source>Licence Number : </source>
        <translation>Nr rejestracyjny : </translation>
    </message>
    <message>
        <source>Expires On  : </source>
        <translation>Ważne do  : </translation>
    </message>
    <message>
        <source>Vehicle Number : </source>
        <translation>Numer VIN : </translation>
    </message>
    <message>
        <source>Cylinders : </source>
        <translation>Cylindry : </translation>
    </message>
    <message>
        <source>Insurance Company : </source>
        <translation>Ubezpieczyciel : </translation>
    </message>
    <message>
        <source>Policy Number : </source>
        <translation>Numer polisy : </translation>
    </message>
    <message>
        <source>Insurance Phone : </source>
        <translation>Telefon ubezpieczyciela : </translation>
    </message>
    <message>
        <source>Insurance Expired On: </source>
        <translation>Ubezpieczenie do: </translation>
    </message>
    <message>
        <source>Suit : </source>
        <translation>Garnitur : </translation>
    </message>
    <message>
        <source>Waist : </source>
        <translation>Talia : </translation>
    </message>
    <message>
        <source>Inseam : </source>
        <translation>Długość nogawki : </translation>
    </message>
    <message>
        <source>Shoe : </source>
        <translation>But : </translation>
    </message>
    <message>
        <source>Pants : </source>
        <translation>Spodnie : </translation>
    </message>
    <message>
        <source>Shirt : </source>
        <translation>Koszula : </translation>
    </message>
    <message>
        <source>Skirt : </source>
        <translation>Spódnica : </translation>
    </message>
    <message>
        <source>Neck : </source>
        <translation>Kołnierzyk : </translation>
    </message>
    <message>
        <source>Glove : </source>
        <translation>Rękawiczki : </translation>
    </message>
    <message>
        <source>Work Phone : </source>
        <translation>Telefon służbowy : </translation>
    </message>
    <message>
        <source>Home Phone : </source>
        <translation>Telefon domowy : </translation>
    </message>
    <message>
        <source>Fax : </source>
        <translation>Faks : </translation>
    </message>
    <message>
        <source>Lock : </source>
        <translation>Zamek : </translation>
    </message>
    <message>
        <source>Location : </source>
        <translation>Miejsce : </translation>
    </message>
    <message>
        <source>License Number : </source>
        <translation>Numer prawa jazdy : </translation>
    </message>
    <message>
        <source>State/City/Location: </source>
        <translation>Kraj/miasto/miejsce: </translation>
    </message>
    <message>
        <source>Date Issued : </source>
        <translation>Wydano : </translation>
    </message>
    <message>
        <source>Expiration Date : </source>
        <translation>Ważne do : </translation>
    </message>
    <message>
        <source>Emergency Numbers</source>
        <translation>Numery alarmowe</translation>
    </message>
    <message>
        <source>Fire : </source>
        <translation>Straż pożarna : </translation>
    </message>
    <message>
        <source>Ambulance : </source>
        <translation>Pogotowie : </translation>
    </message>
    <message>
        <source>Police : </source>
        <translation>Policja : </translation>
    </message>
    <message>
        <source>Doctor : </source>
        <translation>Lekarz : </translation>
    </message>
    <message>
        <source>Poison : </source>
        <translation>Ośrodek toksykologii : </translation>
    </message>
    <message>
        <source> : </source>
        <translation> : </translation>
    </message>
    <message>
        <source>Id Number : </source>
        <translation>Numer : </translation>
    </message>
    <message>
        <source>Group : </source>
        <translation>Grupa : </translation>
    </message>
    <message>
        <source>Plan : </source>
        <translation>Plan : </translation>
    </message>
    <message>
        <source>Telephone : </source>
        <translation>Telefon : </translation>
    </message>
    <message>
        <source>Plan Sponsor : </source>
        <translation>Ubezpieczający : </translation>
    </message>
    <message>
        <source>Type : </source>
        <translation>Rodzaj : </translation>
    </message>
    <message>
        <source>Expires On : </source>
        <translation>Ważne do : </translation>
    </message>
    <message>
        <source>Doctor name : </source>
        <translation>Lekarz : </translation>
    </message>
    <message>
        <source>Doctor phone : </source>
        <translation>Telefon lekarza : </translation>
    </message>
    <message>
        <source>Base Curve </source>
        <translation>Krzywizna </translation>
    </message>
    <message>
        <source>Diameter </source>
        <translation>Średnica </translation>
    </message>
    <message>
        <source>Power </source>
        <translation>Moc </translation>
    </message>
    <message>
        <source>Left </source>
        <translation>L </translation>
    </message>
    <message>
        <source>Right </source>
        <translation>P </translation>
    </message>
    <message>
        <source>Pupil: </source>
        <translation>Rozstaw źrenic: </translation>
    </message>
    <message>
        <source>IdNumber : </source>
        <translation>Numer : </translation>
    </message>
    <message>
        <source>ExpiresOn : </source>
        <translation>Ważne do : </translation>
    </message>
    <message>
        <source>Type </source>
        <translation>Typ </translation>
    </message>
    <message>
        <source>State Code </source>
        <translation>Kod kraju </translation>
    </message>
    <message>
        <source>Passport No </source>
        <translation>Nr paszportu </translation>
    </message>
    <message>
        <source>Surname </source>
        <translation>Nazwisko </translation>
    </message>
    <message>
        <source>Given Names : </source>
        <translation>Imiona : </translation>
    </message>
    <message>
        <source>Nationality : </source>
        <translation>Obywatelstwo : </translation>
    </message>
    <message>
        <source>Sex : </source>
        <translation>Płeć : </translation>
    </message>
    <message>
        <source>Date Of Birth: </source>
        <translation>Data urodz.: </translation>
    </message>
    <message>
        <source>Birth Place: </source>
        <translation>Miejsce urodz.: </translation>
    </message>
    <message>
        <source>Date Of Issue : </source>
        <translation>Data wydania : </translation>
    </message>
    <message>
        <source>Date Of Expiry : </source>
        <translation>Ważny do : </translation>
    </message>
    <message>
        <source>System : </source>
        <translation>System : </translation>
    </message>
    <message>
        <source>Username : </source>
        <translation>Użytkownik : </translation>
    </message>
    <message>
        <source>Access Info : </source>
        <translation>Dostęp : </translation>
    </message>
    <message>
        <source>Drug Name : </source>
        <translation>Lek : </translation>
    </message>
    <message>
        <source>Amount : </source>
        <translation>Dawka : </translation>
    </message>
    <message>
        <source>When To Take : </source>
        <translation>Przyjmowanie : </translation>
    </message>
    <message>
        <source>Brand : </source>
        <translation>Marka : </translation>
    </message>
    <message>
        <source>Purchase Date : </source>
        <translation>Data zakupu : </translation>
    </message>
    <message>
        <source>Pharmacy : </source>
        <translation>Apteka : </translation>
    </message>
    <message>
        <source>Doctors Phone : </source>
        <translation>Telefon lekarza : </translation>
    </message>
    <message>
        <source>Serial Number : </source>
        <translation>Numer seryjny : </translation>
    </message>
    <message>
        <source>Model Number : </source>
        <translation>Numer modelu : </translation>
    </message>
    <message>
        <source>Purchase Location : </source>
        <translation>Miejsce zakupu : </translation>
    </message>
    <message>
        <source>Social Security</source>
        <translation>Ubezpieczenie społeczne</translation>
    </message>
    <message>
        <source>Manufacturer : </source>
        <translation>Producent : </translation>
    </message>
    <message>
        <source>Version : </source>
        <translation>Wersja : </translation>
    </message>
    <message>
        <source>Purchased Form : </source>
        <translation>Kupiono w : </translation>
    </message>
    <message>
        <source>Play : </source>
        <translation>Odsłuchaj : </translation>
    </message>
    <message>
        <source>Delete It : </source>
        <translation>Usuń : </translation>
    </message>
    <message>
        <source>Save : </source>
        <translation>Zapisz : </translation>
    </message>
    <message>
        <source>Record : </source>
        <translation>Nagraj : </translation>
    </message>
    <message>
        <source>Next : </source>
        <translation>Następna : </translation>
    </message>
    <message>
        <source>Prev : </source>
        <translation>Poprzednia : </translation>
    </message>
    <message>
        <source>Rewind : </source>
        <translation>Przewiń : </translation>
    </message>
    <message>
        <source>FFwd : </source>
        <translation>Do przodu : </translation>
    </message>
    <message>
        <source>Help : </source>
        <translation>Pomoc : </translation>
    </message>
    <message>
        <source>Password : </source>
        <translation>Hasło : </translation>
    </message>
    <message>
        <source>Voter Number : </source>
        <translation>Numer wyborcy : </translation>
    </message>
    <message>
        <source>Ward : </source>
        <translation>Okręg : </translation>
    </message>
    <message>
        <source>Precinct : </source>
        <translation>Obwód : </translation>
    </message>
    <message>
        <source>Issue Date : </source>
        <translation>Wydano : </translation>
    </message>
    <message>
        <source>Voting Location : </source>
        <translation>Lokal wyborczy : </translation>
    </message>
    <message>
        <source>Congress : </source>
        <translation>Kongres : </translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Senate</source>
        <translation>Senat</translation>
    </message>
    <message>
        <source>Representative</source>
        <translation>Przedstawiciel</translation>
    </message>
    <message>
        <source>Site Name : </source>
        <translation>Witryna : </translation>
    </message>
    <message>
        <source>URL : </source>
        <translation>URL : </translation>
    </message>
    <message>
        <source>Show Pin</source>
        <translation>Pokaż PIN</translation>
    </message>
    <message>
        <source>Hide Pin</source>
        <translation>Ukryj PIN</translation>
    </message>
</context>
<context>
    <name>CardEditor</name>
    <message>
        <source>Card Name:</source>
        <translation>Nazwa karty:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notatki:</translation>
    </message>
    <message>
        <source>Bank Name:</source>
        <translation>Bank:</translation>
    </message>
    <message>
        <source>Account Number:</source>
        <translation>Numer konta:</translation>
    </message>
    <message>
        <source>Account Type:</source>
        <translation>Rodzaj konta:</translation>
    </message>
    <message>
        <source>PIN Number:</source>
        <translation>PIN:</translation>
    </message>
    <message>
        <source>Phone Number:</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>Sort Code:</source>
        <translation>Kod banku:</translation>
    </message>
    <message>
        <source>SWIFT Code:</source>
        <translation>Kod SWIFT:</translation>
    </message>
    <message>
        <source>Person Name:</source>
        <translation>Osoba:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Card Provider:</source>
        <translation>Wydawca karty:</translation>
    </message>
    <message>
        <source>Access Number:</source>
        <translation>Numer dostępu:</translation>
    </message>
    <message>
        <source>Card Number:</source>
        <translation>Numer karty:</translation>
    </message>
    <message>
        <source>Number To Call If Card Is Lost:</source>
        <translation>Telefon w razie zgubienia karty:</translation>
    </message>
    <message>
        <source>Make:</source>
        <translation>Marka:</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Rok:</translation>
    </message>
    <message>
        <source>Cylinders:</source>
        <translation>Cylindry:</translation>
    </message>
    <message>
        <source>License Number:</source>
        <translation>Nr rejestracyjny:</translation>
    </message>
    <message>
        <source>Expires On:</source>
        <translation>Ważne do:</translation>
    </message>
    <message>
        <source>Vehicle Number:</source>
        <translation>Numer VIN:</translation>
    </message>
    <message>
        <source>Insurance Company:</source>
        <translation>Ubezpieczyciel:</translation>
    </message>
    <message>
        <source>Policy Number:</source>
        <translation>Numer polisy:</translation>
    </message>
    <message>
        <source>Insurance Phone:</source>
        <translation>Telefon ubezpieczyciela:</translation>
    </message>
    <message>
        <source>Insurance Expires On:</source>
        <translation>Ubezpieczenie do:</translation>
    </message>
    <message>
        <source>Size For:</source>
        <translation>Rozmiary dla:</translation>
    </message>
    <message>
        <source>Suit:</source>
        <translation>Garnitur:</translation>
    </message>
    <message>
        <source>Waist:</source>
        <translation>Talia:</translation>
    </message>
    <message>
        <source>Inseam:</source>
        <translation>Długość nogawki:</translation>
    </message>
    <message>
        <source>Shoe:</source>
        <translation>But:</translation>
    </message>
    <message>
        <source>Pants:</source>
        <translation>Spodnie:</translation>
    </message>
    <message>
        <source>Skirt:</source>
        <translation>Spódnica:</translation>
    </message>
    <message>
        <source>Shirt:</source>
        <translation>Koszula:</translation>
    </message>
    <message>
        <source>Neck:</source>
        <translation>Kołnierzyk:</translation>
    </message>
    <message>
        <source>Glove:</source>
        <translation>Rękawiczki:</translation>
    </message>
    <message>
        <source>Lock:</source>
        <translation>Zamek:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Miejsce:</translation>
    </message>
    <message>
        <source>Combination:</source>
        <translation>Kombinacja:</translation>
    </message>
    <message>
        <source>Card name:</source>
        <translation>Nazwa karty:</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Imię:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Nazwisko:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Stanowisko:</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>Firma:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Work Phone:</source>
        <translation>Telefon służbowy:</translation>
    </message>
    <message>
        <source>Home Phone:</source>
        <translation>Telefon domowy:</translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation>Faks:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Miasto:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Województwo:</translation>
    </message>
    <message>
        <source>ZIP:</source>
        <translation>Kod pocztowy:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Kraj:</translation>
    </message>
    <message>
        <source>Card type:</source>
        <translation>Typ karty:</translation>
    </message>
    <message>
        <source>Expiration date:</source>
        <translation>Ważna do:</translation>
    </message>
    <message>
        <source>Cardholder:</source>
        <translation>Posiadacz karty:</translation>
    </message>
    <message>
        <source>Number to Call If Card Is lost Or Stolen:</source>
        <translation>Telefon w razie zgubienia lub kradzieży:</translation>
    </message>
    <message>
        <source>Driver&apos;s License Number:</source>
        <translation>Numer prawa jazdy:</translation>
    </message>
    <message>
        <source>State/City/Location:</source>
        <translation>Kraj/miasto/miejsce:</translation>
    </message>
    <message>
        <source>Date Issued:</source>
        <translation>Data wydania:</translation>
    </message>
    <message>
        <source>Expiration Date:</source>
        <translation>Ważne do:</translation>
    </message>
    <message>
        <source>Fire:</source>
        <translation>Straż pożarna:</translation>
    </message>
    <message>
        <source>Ambulance:</source>
        <translation>Pogotowie:</translation>
    </message>
    <message>
        <source>Police:</source>
        <translation>Policja:</translation>
    </message>
    <message>
        <source>Doctor:</source>
        <translation>Lekarz:</translation>
    </message>
    <message>
        <source>Poison:</source>
        <translation>Ośrodek toksykologii:</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Czcionka:</translation>
    </message>
    <message>
        <source>ID Number:</source>
        <translation>Numer:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Grupa:</translation>
    </message>
    <message>
        <source>Plan:</source>
        <translation>Plan:</translation>
    </message>
    <message>
        <source>Phone Number :</source>
        <translation>Telefon :</translation>
    </message>
    <message>
        <source>Plan Sponsor:</source>
        <translation>Ubezpieczający:</translation>
    </message>
    <message>
        <source>Card Title:</source>
        <translation>Tytuł karty:</translation>
    </message>
    <message>
        <source>Country or Organization:</source>
        <translation>Kraj lub organizacja:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Policy No:</source>
        <translation>Nr polisy:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Rodzaj:</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>Lens Type:</source>
        <translation>Rodzaj soczewek:</translation>
    </message>
    <message>
        <source>R. eye:</source>
        <translation>Prawe oko:</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Moc:</translation>
    </message>
    <message>
        <source>Base Curve:</source>
        <translation>Krzywizna:</translation>
    </message>
    <message>
        <source>Diam.:</source>
        <translation>Śr.:</translation>
    </message>
    <message>
        <source>L. eye:</source>
        <translation>Lewe oko:</translation>
    </message>
    <message>
        <source>Pupil Distance(mm.):</source>
        <translation>Rozstaw źrenic (mm):</translation>
    </message>
    <message>
        <source>Doctor&apos;s Name:</source>
        <translation>Lekarz:</translation>
    </message>
    <message>
        <source>Doctor&apos;s Phone #:</source>
        <translation>Telefon lekarza:</translation>
    </message>
    <message>
        <source>Library Name:</source>
        <translation>Biblioteka:</translation>
    </message>
    <message>
        <source>Library Card Number:</source>
        <translation>Numer karty bibliotecznej:</translation>
    </message>
    <message>
        <source>Company (airline, hotel, rental agency):</source>
        <translation>Firma (linia lotnicza, hotel, wypożyczalnia):</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>Expires on:</source>
        <translation>Ważne do:</translation>
    </message>
    <message>
        <source>State Code:</source>
        <translation>Kod kraju:</translation>
    </message>
    <message>
        <source>Passport No:</source>
        <translation>Nr paszportu:</translation>
    </message>
    <message>
        <source>Surname:</source>
        <translation>Nazwisko:</translation>
    </message>
    <message>
        <source>Given Names:</source>
        <translation>Imiona:</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Płeć:</translation>
    </message>
    <message>
        <source>Birth Date:</source>
        <translation>Data urodzenia:</translation>
    </message>
    <message>
        <source>Place of Birth:</source>
        <translation>Miejsce urodzenia:</translation>
    </message>
    <message>
        <source>Nationality:</source>
        <translation>Obywatelstwo:</translation>
    </message>
    <message>
        <source>Date of issue:</source>
        <translation>Data wydania:</translation>
    </message>
    <message>
        <source>Date of expiration:</source>
        <translation>Data ważności:</translation>
    </message>
    <message>
        <source>Authority:</source>
        <translation>Organ wydający:</translation>
    </message>
    <message>
        <source>System:</source>
        <translation>System:</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>Access info (phone number or URL):</source>
        <translation>Dostęp (telefon lub URL):</translation>
    </message>
    <message>
        <source>Drug Name:</source>
        <translation>Lek:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Dawka:</translation>
    </message>
    <message>
        <source>When To Take:</source>
        <translation>Przyjmowanie:</translation>
    </message>
    <message>
        <source>Brand:</source>
        <translation>Marka:</translation>
    </message>
    <message>
        <source>Purchase Date:</source>
        <translation>Data zakupu:</translation>
    </message>
    <message>
        <source>Pharmacy:</source>
        <translation>Apteka:</translation>
    </message>
    <message>
        <source>Doctor&apos;s Phone No:</source>
        <translation>Telefon lekarza:</translation>
    </message>
    <message>
        <source>Product:</source>
        <translation>Produkt:</translation>
    </message>
    <message>
        <source>Serial No:</source>
        <translation>Nr seryjny:</translation>
    </message>
    <message>
        <source>Model No:</source>
        <translation>Nr modelu:</translation>
    </message>
    <message>
        <source>Purchase Location:</source>
        <translation>Miejsce zakupu:</translation>
    </message>
    <message>
        <source>SSN:</source>
        <translation>Numer:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Wersja:</translation>
    </message>
    <message>
        <source>Manifacturer:</source>
        <translation>Producent:</translation>
    </message>
    <message>
        <source>Purchased From:</source>
        <translation>Kupiono w:</translation>
    </message>
    <message>
        <source>Access No:</source>
        <translation>Nr dostępu:</translation>
    </message>
    <message>
        <source>Play:</source>
        <translation>Odsłuchaj:</translation>
    </message>
    <message>
        <source>Next:</source>
        <translation>Następna:</translation>
    </message>
    <message>
        <source>Prev:</source>
        <translation>Poprzednia:</translation>
    </message>
    <message>
        <source>Record:</source>
        <translation>Nagraj:</translation>
    </message>
    <message>
        <source>FFwd:</source>
        <translation>Do przodu:</translation>
    </message>
    <message>
        <source>Help:</source>
        <translation>Pomoc:</translation>
    </message>
    <message>
        <source>Del:</source>
        <translation>Usuń:</translation>
    </message>
    <message>
        <source>Save:</source>
        <translation>Zapisz:</translation>
    </message>
    <message>
        <source>Rewind:</source>
        <translation>Przewiń:</translation>
    </message>
    <message>
        <source>Voter number:</source>
        <translation>Numer wyborcy:</translation>
    </message>
    <message>
        <source>Wand:</source>
        <translation>Okręg:</translation>
    </message>
    <message>
        <source>Precinct:</source>
        <translation>Obwód:</translation>
    </message>
    <message>
        <source>Issue date:</source>
        <translation>Data wydania:</translation>
    </message>
    <message>
        <source>Voting location:</source>
        <translation>Lokal wyborczy:</translation>
    </message>
    <message>
        <source>Congress:</source>
        <translation>Kongres:</translation>
    </message>
    <message>
        <source>State Senate:</source>
        <translation>Senat stanowy:</translation>
    </message>
    <message>
        <source>State Representative:</source>
        <translation>Przedstawiciel stanowy:</translation>
    </message>
    <message>
        <source>Site Name:</source>
        <translation>Witryna:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Bank Account</source>
        <translation>Konto bankowe</translation>
    </message>
    <message>
        <source>Birthday Card</source>
        <translation>Urodziny</translation>
    </message>
    <message>
        <source>Calling Card</source>
        <translation>Karta telefoniczna</translation>
    </message>
    <message>
        <source>Car Info</source>
        <translation>Samochód</translation>
    </message>
    <message>
        <source>Clothes Size</source>
        <translation>Rozmiary ubrań</translation>
    </message>
    <message>
        <source>Combination Lock</source>
        <translation>Zamek szyfrowy</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation>Karta kredytowa</translation>
    </message>
    <message>
        <source>Driver&apos;s License</source>
        <translation>Prawo jazdy</translation>
    </message>
    <message>
        <source>Driver License</source>
        <translation>Prawo jazdy</translation>
    </message>
    <message>
        <source>Emergensy Numbes</source>
        <translation>Numery alarmowe</translation>
    </message>
    <message>
        <source>Emergency Numbers</source>
        <translation>Numery alarmowe</translation>
    </message>
    <message>
        <source>Free form</source>
        <translation>Dowolny tekst</translation>
    </message>
    <message>
        <source>Free Form</source>
        <translation>Dowolny tekst</translation>
    </message>
    <message>
        <source>General purpose</source>
        <translation>Ogólna</translation>
    </message>
    <message>
        <source>General Purpose</source>
        <translation>Ogólna</translation>
    </message>
    <message>
        <source>Health numbers</source>
        <translation>Ubezpieczenie zdrowotne</translation>
    </message>
    <message>
        <source>Health Number</source>
        <translation>Ubezpieczenie zdrowotne</translation>
    </message>
    <message>
        <source>ID Card</source>
        <translation>Dowód osobisty</translation>
    </message>
    <message>
        <source>Insurance Policy</source>
        <translation>Polisa ubezpieczeniowa</translation>
    </message>
    <message>
        <source>Lens prescription</source>
        <translation>Recepta na soczewki</translation>
    </message>
    <message>
        <source>Lens Prescription</source>
        <translation>Recepta na soczewki</translation>
    </message>
    <message>
        <source>Library card</source>
        <translation>Karta biblioteczna</translation>
    </message>
    <message>
        <source>Library Card</source>
        <translation>Karta biblioteczna</translation>
    </message>
    <message>
        <source>Membership info</source>
        <translation>Członkostwo</translation>
    </message>
    <message>
        <source>Membership Info</source>
        <translation>Członkostwo</translation>
    </message>
    <message>
        <source>Passport info</source>
        <translation>Paszport</translation>
    </message>
    <message>
        <source>Passport Info</source>
        <translation>Paszport</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Prescription</source>
        <translation>Recepta</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Social Security Number</source>
        <translation>Numer ubezpieczenia społecznego</translation>
    </message>
    <message>
        <source>Software Serial Number</source>
        <translation>Klucz programu</translation>
    </message>
    <message>
        <source>Voice mail info</source>
        <translation>Poczta głosowa</translation>
    </message>
    <message>
        <source>Voice Mail Info</source>
        <translation>Poczta głosowa</translation>
    </message>
    <message>
        <source>Voter card</source>
        <translation>Karta wyborcy</translation>
    </message>
    <message>
        <source>Card Voter Card</source>
        <translation>Karta wyborcy</translation>
    </message>
    <message>
        <source>Web Site</source>
        <translation>Witryna internetowa</translation>
    </message>
</context>
<context>
    <name>CardKind</name>
    <message>
        <source>Bank Account</source>
        <translation>Konto bankowe</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Urodziny</translation>
    </message>
    <message>
        <source>Calling Card</source>
        <translation>Karta telefoniczna</translation>
    </message>
    <message>
        <source>Car Info</source>
        <translation>Samochód</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategoria</translation>
    </message>
    <message>
        <source>Clothes Sizes</source>
        <translation>Rozmiary ubrań</translation>
    </message>
    <message>
        <source>Combination Lock</source>
        <translation>Zamek szyfrowy</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation>Karta kredytowa</translation>
    </message>
    <message>
        <source>Driver&apos;s License</source>
        <translation>Prawo jazdy</translation>
    </message>
    <message>
        <source>Emergency Numbers</source>
        <translation>Numery alarmowe</translation>
    </message>
    <message>
        <source>Free Form</source>
        <translation>Dowolny tekst</translation>
    </message>
    <message>
        <source>General Purpose</source>
        <translation>Ogólna</translation>
    </message>
    <message>
        <source>Health Numbers</source>
        <translation>Ubezpieczenie zdrowotne</translation>
    </message>
    <message>
        <source>ID Card</source>
        <translation>Dowód osobisty</translation>
    </message>
    <message>
        <source>Insurance Policy</source>
        <translation>Polisa ubezpieczeniowa</translation>
    </message>
    <message>
        <source>Lens Prescription</source>
        <translation>Recepta na soczewki</translation>
    </message>
    <message>
        <source>Library Card</source>
        <translation>Karta biblioteczna</translation>
    </message>
    <message>
        <source>Membership Info</source>
        <translation>Członkostwo</translation>
    </message>
    <message>
        <source>Passport Info</source>
        <translation>Paszport</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Prescription</source>
        <translation>Recepta</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Social Security Number</source>
        <translation>Numer ubezpieczenia społecznego</translation>
    </message>
    <message>
        <source>Software Serial Number</source>
        <translation>Klucz programu</translation>
    </message>
    <message>
        <source>Voice Mail Info</source>
        <translation>Poczta głosowa</translation>
    </message>
    <message>
        <source>Voter Card</source>
        <translation>Karta wyborcy</translation>
    </message>
    <message>
        <source>Web Site</source>
        <translation>Witryna internetowa</translation>
    </message>
</context>
<context>
    <name>ClipboardTexts</name>
    <message>
        <source>Copy %1</source>
        <translation>Kopiuj: %1</translation>
    </message>
    <message>
        <source>%1 copied to the clipboard, cleared in %2 s</source>
        <translation>%1 skopiowano do schowka, wyczyszczenie za %2 s</translation>
    </message>
    <message>
        <source>Clipboard cleared</source>
        <translation>Schowek wyczyszczony</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nowy</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Utwórz nowy portfel
Nowy</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Otwórz istniejący portfel
Otwórz</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drukuj...</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Drukuj karty
Drukuj</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>&amp;Ustawienia wydruku...</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Zmień drukarkę i opcje drukowania
Ustawienia wydruku</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importuj...</translation>
    </message>
    <message>
        <source>Add the passwords exported by another password manager
Import</source>
        <translation>Dodaj hasła wyeksportowane z innego menedżera haseł
Importuj</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Eksportuj...</translation>
    </message>
    <message>
        <source>Write the cards in another password manager&apos;s format
Export</source>
        <translation>Zapisz karty w formacie innego menedżera haseł
Eksportuj</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Zakończ program
Zakończ</translation>
    </message>
    <message>
        <source>&amp;Export </source>
        <translation>&amp;Eksportuj </translation>
    </message>
    <message>
        <source>Export Contents to Text File</source>
        <translation>Eksportuj zawartość do pliku tekstowego</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>&amp;Zablokuj</translation>
    </message>
    <message>
        <source>Lock Wallet
Lock</source>
        <translation>Zablokuj portfel
Zablokuj</translation>
    </message>
    <message>
        <source>&amp;Options ...</source>
        <translation>&amp;Opcje ...</translation>
    </message>
    <message>
        <source>Change Options</source>
        <translation>Zmień opcje</translation>
    </message>
    <message>
        <source>&amp;Password ...</source>
        <translation>&amp;Hasło ...</translation>
    </message>
    <message>
        <source>&amp;Health Report...</source>
        <translation>&amp;Raport bezpieczeństwa...</translation>
    </message>
    <message>
        <source>Find weak, reused and breached passwords and cards that expire
Health Report</source>
        <translation>Znajdź słabe, powtórzone i ujawnione w wyciekach hasła oraz wygasające karty
Raport bezpieczeństwa</translation>
    </message>
    <message>
        <source>Copy One-Time C&amp;ode</source>
        <translation>Kopiuj kod &amp;jednorazowy</translation>
    </message>
    <message>
        <source>Copy the card&apos;s one-time code
Copy One-Time Code</source>
        <translation>Kopiuj kod jednorazowy karty
Kopiuj kod jednorazowy</translation>
    </message>
    <message>
        <source>&amp;Security...</source>
        <translation>&amp;Bezpieczeństwo...</translation>
    </message>
    <message>
        <source>Choose how the wallet file is encrypted
Security</source>
        <translation>Wybierz sposób szyfrowania pliku portfela
Bezpieczeństwo</translation>
    </message>
    <message>
        <source>&amp;Delete Category</source>
        <translation>&amp;Usuń kategorię</translation>
    </message>
    <message>
        <source>Delete C&amp;ard</source>
        <translation>Usuń &amp;kartę</translation>
    </message>
    <message>
        <source>Edit Ca&amp;tegory</source>
        <translation>Edytuj ka&amp;tegorię</translation>
    </message>
    <message>
        <source>&amp;Edit Card</source>
        <translation>&amp;Edytuj kartę</translation>
    </message>
    <message>
        <source>New Cate&amp;gory</source>
        <translation>Nowa kate&amp;goria</translation>
    </message>
    <message>
        <source>Create New Category
New Category</source>
        <translation>Utwórz nową kategorię
Nowa kategoria</translation>
    </message>
    <message>
        <source>&amp;New Card</source>
        <translation>&amp;Nowa karta</translation>
    </message>
    <message>
        <source>Create New Card\New Card</source>
        <translation>Utwórz nową kartę\Nowa karta</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete Category/Card
Delete</source>
        <translation>Usuń kategorię lub kartę
Usuń</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Edit the selected card or category
Edit</source>
        <translation>Edytuj wybraną kartę lub kategorię
Edytuj</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Znajdź</translation>
    </message>
    <message>
        <source>Find
Find</source>
        <translation>Znajdź
Znajdź</translation>
    </message>
    <message>
        <source>Find P&amp;rev ...</source>
        <translation>Znajdź &amp;poprzedni ...</translation>
    </message>
    <message>
        <source>Find Prev
Prev</source>
        <translation>Znajdź poprzedni
Poprzedni</translation>
    </message>
    <message>
        <source>Find Ne&amp;xt ...</source>
        <translation>Znajdź n&amp;astępny ...</translation>
    </message>
    <message>
        <source>Find Next
Next</source>
        <translation>Znajdź następny
Następny</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Szukaj</translation>
    </message>
    <message>
        <source>Find cards as you type
Search</source>
        <translation>Znajduj karty podczas pisania
Szukaj</translation>
    </message>
    <message>
        <source>Copy Se&amp;cret</source>
        <translation>Kopiuj sek&amp;ret</translation>
    </message>
    <message>
        <source>Copy the card&apos;s password or PIN to the clipboard
Copy Secret</source>
        <translation>Kopiuj hasło lub PIN karty do schowka
Kopiuj sekret</translation>
    </message>
    <message>
        <source>Copy &amp;User Name</source>
        <translation>Kop&amp;iuj nazwę użytkownika</translation>
    </message>
    <message>
        <source>Copy the card&apos;s user name or number to the clipboard
Copy User Name</source>
        <translation>Kopiuj nazwę użytkownika lub numer karty do schowka
Kopiuj nazwę użytkownika</translation>
    </message>
    <message>
        <source>Open UR&amp;L</source>
        <translation>Otwórz UR&amp;L</translation>
    </message>
    <message>
        <source>Open the card&apos;s web or mail address
Open URL</source>
        <translation>Otwórz adres WWW lub e-mail karty
Otwórz URL</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Wytnij zaznaczenie do schowka
Wytnij</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Kopiuj zaznaczenie do schowka
Kopiuj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Wstaw zawartość schowka
Wklej</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Tematy pomocy</translation>
    </message>
    <message>
        <source>List Help topics
Help Topics</source>
        <translation>Pokaż tematy pomocy
Tematy pomocy</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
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
        <translation>Anuluj</translation>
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
        <translation>Podaj hasło</translation>
    </message>
    <message>
        <source>Strong format (recommended): the whole wallet encrypted
Unchecked: the classic format the Windows program reads</source>
        <translation>Silny format (zalecany): cały portfel zaszyfrowany
Niezaznaczone: klasyczny format czytany przez program dla Windows</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Keep the desktop&apos;s passwords (Secret Service)</source>
        <translation>Przechowuj hasła pulpitu (Secret Service)</translation>
    </message>
    <message>
        <source>Create category</source>
        <translation>Utwórz kategorię</translation>
    </message>
    <message>
        <source>Edit category</source>
        <translation>Edytuj kategorię</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>Last Opened File Does not Exist !</source>
        <translation>Ostatnio otwarty plik nie istnieje!</translation>
    </message>
    <message>
        <source>Keldra files (*.wal)|*.wal|</source>
        <translation>Pliki Keldra (*.wal)|*.wal|</translation>
    </message>
</context>
<context>
    <name>EditorTexts</name>
    <message>
        <source>Create New Card</source>
        <translation>Utwórz nową kartę</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Edycja: %1</translation>
    </message>
    <message>
        <source>Select Card</source>
        <translation>Wybierz kartę</translation>
    </message>
    <message>
        <source>Graphic files|*.bmp;*.jpg;*.gif|All files(*.*)|*.*||</source>
        <translation>Pliki graficzne|*.bmp;*.jpg;*.gif|Wszystkie pliki(*.*)|*.*||</translation>
    </message>
    <message>
        <source>Wave files (*.wav)|*.wav|</source>
        <translation>Pliki Wave (*.wav)|*.wav|</translation>
    </message>
</context>
<context>
    <name>FileFilters</name>
    <message>
        <source>Text Files (*.txt)|*.txt|</source>
        <translation>Pliki tekstowe (*.txt)|*.txt|</translation>
    </message>
</context>
<context>
    <name>HealthReport</name>
    <message>
        <source>in the breach list</source>
        <translation>na liście wycieków</translation>
    </message>
    <message>
        <source>by the range service</source>
        <translation>przez usługę zakresów</translation>
    </message>
    <message>
        <source>Licence Expires On</source>
        <translation>Rejestracja ważna do</translation>
    </message>
    <message>
        <source>Insurance Expires On</source>
        <translation>Ubezpieczenie do</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Ważna do</translation>
    </message>
    <message>
        <source>Expiration Date</source>
        <translation>Ważne do</translation>
    </message>
    <message>
        <source>Expires On</source>
        <translation>Ważne do</translation>
    </message>
    <message>
        <source>Date Of Expiry</source>
        <translation>Ważny do</translation>
    </message>
    <message>
        <source>strength %1 of 4: %2</source>
        <translation>siła %1 z 4: %2</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: %3</source>
        <translation>%1 „%2”: %3</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: expired on %3</source>
        <translation>%1 „%2”: wygasło %3</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: expires today, %3</source>
        <translation>%1 „%2”: wygasa dziś, %3</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: expires in 1 day, on %3</source>
        <translation>%1 „%2”: wygasa za 1 dzień, %3</translation>
    </message>
    <message numerus="yes">
        <source>%1 &quot;%2&quot;: expires in %n days, on %3</source>
        <translation>
            <numerusform>%1 „%2”: wygasa za %n dzień, %3</numerusform>
            <numerusform>%1 „%2”: wygasa za %n dni, %3</numerusform>
            <numerusform>%1 „%2”: wygasa za %n dni, %3</numerusform>
        </translation>
    </message>
    <message>
        <source>seen 1 time %1</source>
        <translation>znalezione 1 raz %1</translation>
    </message>
    <message numerus="yes">
        <source>seen %n times %1</source>
        <translation>
            <numerusform>znalezione %n raz %1</numerusform>
            <numerusform>znalezione %n razy %1</numerusform>
            <numerusform>znalezione %n razy %1</numerusform>
        </translation>
    </message>
    <message>
        <source>seen %1 times %2</source>
        <translation>znalezione %1 razy %2</translation>
    </message>
    <message>
        <source>the same password as 1 other card: %1</source>
        <translation>to samo hasło co 1 inna karta: %1</translation>
    </message>
    <message numerus="yes">
        <source>the same password as %n other cards: %1 and %2 more</source>
        <translation>
            <numerusform>to samo hasło co %n inna karta: %1 i %2 więcej</numerusform>
            <numerusform>to samo hasło co %n inne karty: %1 i %2 więcej</numerusform>
            <numerusform>to samo hasło co %n innych kart: %1 i %2 więcej</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the same password as %n other cards: %1</source>
        <translation>
            <numerusform>to samo hasło co %n inna karta: %1</numerusform>
            <numerusform>to samo hasło co %n inne karty: %1</numerusform>
            <numerusform>to samo hasło co %n innych kart: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Common words and passwords are easy to guess.</source>
        <translation>Popularne słowa i hasła łatwo odgadnąć.</translation>
    </message>
    <message>
        <source>Common words are easy to guess, also with &quot;@&quot; for &quot;a&quot; or &quot;0&quot; for &quot;o&quot;.</source>
        <translation>Popularne słowa łatwo odgadnąć, także z „@” zamiast „a” lub „0” zamiast „o”.</translation>
    </message>
    <message>
        <source>It holds the card&apos;s own name or user name.</source>
        <translation>Zawiera nazwę karty lub nazwę użytkownika.</translation>
    </message>
    <message>
        <source>It holds the card&apos;s own name or user name, with letters swapped for look-alikes.</source>
        <translation>Zawiera nazwę karty lub nazwę użytkownika z literami zamienionymi na podobne znaki.</translation>
    </message>
    <message>
        <source>Repeats like &quot;aaa&quot; or &quot;abcabc&quot; are easy to guess.</source>
        <translation>Powtórzenia jak „aaa” czy „abcabc” łatwo odgadnąć.</translation>
    </message>
    <message>
        <source>Sequences like &quot;abc&quot; or &quot;6543&quot; are easy to guess.</source>
        <translation>Ciągi jak „abc” czy „6543” łatwo odgadnąć.</translation>
    </message>
    <message>
        <source>Rows and patterns of keys on the keyboard are easy to guess.</source>
        <translation>Rzędy i wzory klawiszy na klawiaturze łatwo odgadnąć.</translation>
    </message>
    <message>
        <source>Dates are easy to guess.</source>
        <translation>Daty łatwo odgadnąć.</translation>
    </message>
    <message>
        <source>Years are easy to guess.</source>
        <translation>Lata łatwo odgadnąć.</translation>
    </message>
    <message>
        <source>It is too short: add a few uncommon words.</source>
        <translation>Jest za krótkie: dodaj kilka nietypowych słów.</translation>
    </message>
    <message>
        <source>the year %1 is out of range</source>
        <translation>rok %1 jest poza zakresem</translation>
    </message>
    <message>
        <source>there is no month %1</source>
        <translation>nie ma miesiąca %1</translation>
    </message>
    <message>
        <source>the month has no day %1</source>
        <translation>miesiąc nie ma dnia %1</translation>
    </message>
    <message>
        <source>not a date this can read</source>
        <translation>nierozpoznana data</translation>
    </message>
    <message>
        <source>the number could be a day or a year</source>
        <translation>liczba może być dniem lub rokiem</translation>
    </message>
    <message>
        <source>the day and the month could be either way</source>
        <translation>dzień i miesiąc mogą być zamienione</translation>
    </message>
    <message>
        <source>a year alone is not a date</source>
        <translation>sam rok to nie data</translation>
    </message>
</context>
<context>
    <name>HealthReportModel</name>
    <message>
        <source>Weak passwords</source>
        <translation>Słabe hasła</translation>
    </message>
    <message>
        <source>Reused passwords</source>
        <translation>Powtórzone hasła</translation>
    </message>
    <message>
        <source>Breached passwords</source>
        <translation>Hasła z wycieków</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Wygasłe</translation>
    </message>
    <message>
        <source>Expiring soon</source>
        <translation>Wkrótce wygasają</translation>
    </message>
    <message>
        <source>Dates that cannot be read</source>
        <translation>Nieczytelne daty</translation>
    </message>
</context>
<context>
    <name>HealthTexts</name>
    <message>
        <source>Health Report</source>
        <translation>Raport bezpieczeństwa</translation>
    </message>
    <message>
        <source>Expiring within (days):</source>
        <translation>Wygasające w ciągu (dni):</translation>
    </message>
    <message>
        <source>Breach list file:</source>
        <translation>Plik listy wycieków:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Przeglądaj...</translation>
    </message>
    <message>
        <source>Choose a breach list (SHA-1 hashes, sorted)</source>
        <translation>Wybierz listę wycieków (skróty SHA-1, posortowane)</translation>
    </message>
    <message>
        <source>Look up passwords online (off unless you turn it on)</source>
        <translation>Sprawdzaj hasła online (wyłączone, dopóki nie włączysz)</translation>
    </message>
    <message>
        <source>Only the first 5 characters of each password&apos;s SHA-1 hash leave this computer;
the service answers with every hash that starts with them, and the match is made here.</source>
        <translation>Komputer opuszcza tylko pierwsze 5 znaków skrótu SHA-1 każdego hasła;
usługa odpowiada wszystkimi skrótami, które tak się zaczynają, a porównanie odbywa się tutaj.</translation>
    </message>
    <message>
        <source>Range service address:</source>
        <translation>Adres usługi zakresów:</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Sprawdź</translation>
    </message>
    <message>
        <source>Go to Card</source>
        <translation>Przejdź do karty</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Karta</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Powód</translation>
    </message>
</context>
<context>
    <name>ImportExportTexts</name>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksport</translation>
    </message>
    <message>
        <source>Exports of other password managers (*.xml *.csv *.json);;All files (*)</source>
        <translation>Eksporty innych menedżerów haseł (*.xml *.csv *.json);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Keldra cannot tell which format this file is in:
&quot;%1&quot;
%2</source>
        <translation>Keldra nie rozpoznaje formatu tego pliku:
„%1”
%2</translation>
    </message>
    <message>
        <source>This file could be in more than one format:
&quot;%1&quot;
%2</source>
        <translation>Ten plik może być w więcej niż jednym formacie:
„%1”
%2</translation>
    </message>
    <message>
        <source>Which one is it?</source>
        <translation>Który to format?</translation>
    </message>
</context>
<context>
    <name>ImportSummary</name>
    <message>
        <source>Imported from %1 into %2:</source>
        <translation>Zaimportowano z %1 do %2:</translation>
    </message>
    <message>
        <source>  categories: %1</source>
        <translation>  kategorie: %1</translation>
    </message>
    <message>
        <source>  cards: %1</source>
        <translation>  karty: %1</translation>
    </message>
    <message>
        <source>  cards: %1 (%2)</source>
        <translation>  karty: %1 (%2)</translation>
    </message>
    <message>
        <source>  values moved into notes: %1</source>
        <translation>  wartości przeniesione do notatek: %1</translation>
    </message>
    <message>
        <source>  too large to be sealed, in &quot;%1&quot; (not encrypted): %2</source>
        <translation>  za duże do zamknięcia, w „%1” (bez szyfrowania): %2</translation>
    </message>
    <message>
        <source>  skipped: %1</source>
        <translation>  pominięte: %1</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Narzędzia</translation>
    </message>
    <message>
        <source>&amp;Wallet</source>
        <translation>P&amp;ortfel</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Card name can not be empty string</source>
        <translation>Nazwa karty nie może być pusta</translation>
    </message>
    <message>
        <source>This wallet is kept in the classic format, the one the Windows program reads: it seals each card of an encrypted category in 4096 bytes at most and leaves the rest of the file readable.
Convert it to the strong format before the import? The whole wallet is then encrypted and takes every entry whole; the Windows program cannot open it.
Yes: convert, then import. No: import into the classic wallet. Cancel: import nothing.</source>
        <translation>Ten portfel jest w formacie klasycznym, czytanym przez program dla Windows: każda karta zaszyfrowanej kategorii jest zamykana w najwyżej 4096 bajtach, a reszta pliku pozostaje czytelna.
Przekształcić go przed importem w silny format? Cały portfel będzie wtedy zaszyfrowany i pomieści każdy wpis w całości; program dla Windows nie będzie mógł go otworzyć.
Tak: przekształć, potem importuj. Nie: importuj do portfela klasycznego. Anuluj: nic nie importuj.</translation>
    </message>
    <message>
        <source>Cant save the category</source>
        <translation>Nie można zapisać kategorii</translation>
    </message>
    <message>
        <source>Nothing was imported: the wallet is as it was.</source>
        <translation>Nic nie zaimportowano: portfel jest bez zmian.</translation>
    </message>
    <message>
        <source>This wallet was saved by a newer version of Keldra and cannot be opened here.
Please get the latest version from https://keldra.org/download</source>
        <translation>Ten portfel zapisała nowsza wersja programu Keldra i nie można go tu otworzyć.
Pobierz najnowszą wersję z https://keldra.org/download</translation>
    </message>
    <message>
        <source>Please input wallet password in order to upgrade wallet file to last version!</source>
        <translation>Podaj hasło portfela, aby zaktualizować plik do najnowszej wersji!</translation>
    </message>
    <message>
        <source>Cannot open file!</source>
        <translation>Nie można otworzyć pliku!</translation>
    </message>
    <message>
        <source>Cannot create file!</source>
        <translation>Nie można utworzyć pliku!</translation>
    </message>
    <message>
        <source>Invalid file format!</source>
        <translation>Nieprawidłowy format pliku!</translation>
    </message>
    <message>
        <source>Can not open read-only files</source>
        <translation>Nie można otwierać plików tylko do odczytu</translation>
    </message>
    <message>
        <source>Load unsupported version of CNode!</source>
        <translation>Nieobsługiwana wersja wpisu (CNode)!</translation>
    </message>
    <message>
        <source>The wallet file is damaged or was changed!</source>
        <translation>Plik portfela jest uszkodzony lub został zmieniony!</translation>
    </message>
    <message>
        <source>An error occured while reading from file!</source>
        <translation>Podczas odczytu pliku wystąpił błąd!</translation>
    </message>
    <message>
        <source>The wallet file was replaced or changed by another program, and the two could not be merged.
Nothing was written to it: the change was not saved.</source>
        <translation>Plik portfela został zastąpiony lub zmieniony przez inny program i nie udało się ich scalić.
Nic do niego nie zapisano: zmiana nie została zachowana.</translation>
    </message>
    <message>
        <source>The wallet file was removed by another program.
The wallet was written to it anew.</source>
        <translation>Plik portfela został usunięty przez inny program.
Portfel zapisano w nim od nowa.</translation>
    </message>
    <message>
        <source>The other copy of this wallet has another password.
Enter it to merge its encrypted categories.</source>
        <translation>Druga kopia tego portfela ma inne hasło.
Podaj je, aby scalić jej zaszyfrowane kategorie.</translation>
    </message>
    <message>
        <source>An error occured while initializing passwords!</source>
        <translation>Podczas przygotowania haseł wystąpił błąd!</translation>
    </message>
    <message>
        <source>Password is incorrect!</source>
        <translation>Nieprawidłowe hasło!</translation>
    </message>
    <message>
        <source>Wallet is blocked!</source>
        <translation>Portfel jest zablokowany!</translation>
    </message>
    <message>
        <source>Wallet is locked!</source>
        <translation>Portfel jest zamknięty!</translation>
    </message>
    <message>
        <source>Passwords entered do not match!</source>
        <translation>Podane hasła się nie zgadzają!</translation>
    </message>
    <message>
        <source>An error has occured while attempting to set password!</source>
        <translation>Podczas ustawiania hasła wystąpił błąd!</translation>
    </message>
    <message>
        <source>New password and retyped password are not the same!</source>
        <translation>Nowe hasło i jego powtórzenie się różnią!</translation>
    </message>
    <message>
        <source>An error occurred while changing password!</source>
        <translation>Podczas zmiany hasła wystąpił błąd!</translation>
    </message>
    <message>
        <source>Unable to change password
internal error!</source>
        <translation>Nie można zmienić hasła
błąd wewnętrzny!</translation>
    </message>
    <message>
        <source>Unable to change password
Old password is wrong!</source>
        <translation>Nie można zmienić hasła
Stare hasło jest błędne!</translation>
    </message>
    <message>
        <source>Lock failed. Exiting ...</source>
        <translation>Zablokowanie nie powiodło się. Zamykanie ...</translation>
    </message>
    <message>
        <source>Decrypt data before exporting?</source>
        <translation>Odszyfrować dane przed eksportem?</translation>
    </message>
    <message>
        <source>Unable to decrypt data</source>
        <translation>Nie można odszyfrować danych</translation>
    </message>
    <message>
        <source>Export is done!</source>
        <translation>Eksport zakończony!</translation>
    </message>
    <message>
        <source>No matches found!</source>
        <translation>Nie znaleziono dopasowań!</translation>
    </message>
    <message>
        <source>Application is not installed properly!</source>
        <translation>Program nie jest poprawnie zainstalowany!</translation>
    </message>
    <message>
        <source>Cannot read Wallet Images</source>
        <translation>Nie można odczytać obrazów portfela</translation>
    </message>
    <message>
        <source>Clipboard operation fail!</source>
        <translation>Operacja na schowku nie powiodła się!</translation>
    </message>
    <message>
        <source>New password is same as old password!</source>
        <translation>Nowe hasło jest takie samo jak stare!</translation>
    </message>
    <message>
        <source>New password and confirm password don&apos;t match!</source>
        <translation>Nowe hasło i potwierdzenie się różnią!</translation>
    </message>
    <message>
        <source>Field cannot be empty</source>
        <translation>Pole nie może być puste</translation>
    </message>
    <message>
        <source>Field cannot be 0</source>
        <translation>Pole nie może być równe 0</translation>
    </message>
    <message>
        <source>Category name can not be empty string</source>
        <translation>Nazwa kategorii nie może być pusta</translation>
    </message>
    <message>
        <source>File Exist. Overwrite?</source>
        <translation>Plik istnieje. Zastąpić?</translation>
    </message>
    <message>
        <source>Cant save the card</source>
        <translation>Nie można zapisać karty</translation>
    </message>
    <message>
        <source>The card &quot;%1&quot; was removed while its editor was open.
Keep what you entered as a new card?</source>
        <translation>Karta „%1” została usunięta, gdy jej edytor był otwarty.
Zachować wpisane dane jako nową kartę?</translation>
    </message>
    <message>
        <source>What you had open over the wallet waits for its password and would be lost.
Close anyway?</source>
        <translation>To, co było otwarte nad portfelem, czeka na jego hasło i zostałoby utracone.
Zamknąć mimo to?</translation>
    </message>
    <message>
        <source>Failed to launch help.</source>
        <translation>Nie udało się uruchomić pomocy.</translation>
    </message>
    <message>
        <source>Warning!
Cannot update card in storage!</source>
        <translation>Uwaga!
Nie można zapisać karty!</translation>
    </message>
    <message>
        <source>The category was removed while its dialog was open.</source>
        <translation>Kategoria została usunięta, gdy jej okno było otwarte.</translation>
    </message>
    <message>
        <source>Warning!
Cannot update category in storage!</source>
        <translation>Uwaga!
Nie można zapisać kategorii!</translation>
    </message>
    <message>
        <source>Delete category &apos;%1&apos;. Are you sure?</source>
        <translation>Usunąć kategorię „%1”. Na pewno?</translation>
    </message>
    <message>
        <source>Warning!
Cannot delete category in storage</source>
        <translation>Uwaga!
Nie można usunąć kategorii</translation>
    </message>
    <message>
        <source>Delete &apos;%1&apos;.
 Are you sure?</source>
        <translation>Usunąć „%1”.
 Na pewno?</translation>
    </message>
    <message>
        <source>Warning!
Cannot delete card in storage</source>
        <translation>Uwaga!
Nie można usunąć karty</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n cards to &quot;%1&quot;.</source>
        <translation>
            <numerusform>Wyeksportowano %n kartę do „%1”.</numerusform>
            <numerusform>Wyeksportowano %n karty do „%1”.</numerusform>
            <numerusform>Wyeksportowano %n kart do „%1”.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sealed cards were left out: they need the wallet&apos;s password.</source>
        <translation>
            <numerusform>Pominięto %n zamkniętą kartę: wymaga hasła portfela.</numerusform>
            <numerusform>Pominięto %n zamknięte karty: wymagają hasła portfela.</numerusform>
            <numerusform>Pominięto %n zamkniętych kart: wymagają hasła portfela.</numerusform>
        </translation>
    </message>
    <message>
        <source>The exported file is not encrypted: anyone who can read it can read every password in it. Continue?</source>
        <translation>Wyeksportowany plik nie jest zaszyfrowany: każdy, kto może go odczytać, odczyta wszystkie hasła. Kontynuować?</translation>
    </message>
    <message>
        <source>There are not cards in current category!</source>
        <translation>W bieżącej kategorii nie ma kart!</translation>
    </message>
    <message>
        <source>Printer would not initalize</source>
        <translation>Nie udało się przygotować drukarki</translation>
    </message>
    <message>
        <source>Could not start page</source>
        <translation>Nie udało się rozpocząć strony</translation>
    </message>
    <message>
        <source>The printable area of the page is smaller than one card</source>
        <translation>Obszar wydruku strony jest mniejszy niż jedna karta</translation>
    </message>
    <message>
        <source>Another program, %1, already keeps the desktop&apos;s passwords (Secret Service). Keldra leaves them to it and goes on without them.</source>
        <translation>Inny program, %1, już przechowuje hasła pulpitu (Secret Service). Keldra zostawia je jemu i działa bez nich.</translation>
    </message>
    <message>
        <source>Another program already keeps the desktop&apos;s passwords (Secret Service). Keldra leaves them to it and goes on without them.</source>
        <translation>Inny program już przechowuje hasła pulpitu (Secret Service). Keldra zostawia je jemu i działa bez nich.</translation>
    </message>
    <message>
        <source>Keldra cannot reach the desktop&apos;s session bus, so it cannot keep the desktop&apos;s passwords (Secret Service).</source>
        <translation>Keldra nie może połączyć się z magistralą sesji pulpitu, więc nie może przechowywać haseł pulpitu (Secret Service).</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>proces %1</translation>
    </message>
    <message>
        <source>%1 (process %2)</source>
        <translation>%1 (proces %2)</translation>
    </message>
    <message>
        <source>In the classic format anyone who has the file can read the names, the notes, the tree and every card outside sealed categories, and the sealed cards are kept with a 40-bit key.
Write the wallet in the classic format?</source>
        <translation>W formacie klasycznym każdy, kto ma plik, odczyta nazwy, notatki, drzewo i każdą kartę poza zamkniętymi kategoriami, a zamknięte karty chroni tylko klucz 40-bitowy.
Zapisać portfel w formacie klasycznym?</translation>
    </message>
    <message>
        <source>Error while decrypting cards!</source>
        <translation>Błąd podczas odszyfrowywania kart!</translation>
    </message>
    <message>
        <source>Can&apos;t update item in storage!</source>
        <translation>Nie można zapisać wpisu!</translation>
    </message>
</context>
<context>
    <name>NodeMenus</name>
    <message>
        <source>New Card</source>
        <translation>Nowa karta</translation>
    </message>
    <message>
        <source>New Category</source>
        <translation>Nowa kategoria</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
</context>
<context>
    <name>Otp</name>
    <message>
        <source>The card has no one-time code (no otpauth:// line in its notes).</source>
        <translation>Karta nie ma kodu jednorazowego (w notatkach nie ma wiersza otpauth://).</translation>
    </message>
    <message>
        <source>The one-time code could not be made.</source>
        <translation>Nie udało się wygenerować kodu jednorazowego.</translation>
    </message>
    <message>
        <source>This is not a one-time code&apos;s URI: it must start with otpauth://totp/.</source>
        <translation>To nie jest URI kodu jednorazowego: musi zaczynać się od otpauth://totp/.</translation>
    </message>
    <message>
        <source>Counter-based codes (otpauth://hotp/) are not supported, only time-based ones (otpauth://totp/).</source>
        <translation>Kody licznikowe (otpauth://hotp/) nie są obsługiwane, tylko czasowe (otpauth://totp/).</translation>
    </message>
    <message>
        <source>The URI names no time-based code: it must start with otpauth://totp/.</source>
        <translation>URI nie wskazuje kodu czasowego: musi zaczynać się od otpauth://totp/.</translation>
    </message>
    <message>
        <source>The URI has no parameters: it needs at least secret=... after a &quot;?&quot;.</source>
        <translation>URI nie ma parametrów: potrzebny jest co najmniej secret=... po „?”.</translation>
    </message>
    <message>
        <source>The URI&apos;s label has a broken %-escape.</source>
        <translation>Etykieta URI zawiera błędną sekwencję %.</translation>
    </message>
    <message>
        <source>The URI has no secret (secret=...).</source>
        <translation>URI nie zawiera sekretu (secret=...).</translation>
    </message>
    <message>
        <source>The secret is empty.</source>
        <translation>Sekret jest pusty.</translation>
    </message>
</context>
<context>
    <name>PrintTexts</name>
    <message>
        <source>Print as &amp;list</source>
        <translation>Drukuj jako &amp;listę</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notatki</translation>
    </message>
    <message>
        <source>Encrypted category: its cards are printed only after the wallet&apos;s password is given.</source>
        <translation>Zaszyfrowana kategoria: jej karty zostaną wydrukowane dopiero po podaniu hasła portfela.</translation>
    </message>
</context>
<context>
    <name>SearchTexts</name>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Search in Hidden Fields</source>
        <translation>Szukaj w polach ukrytych</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Uwzględniaj wielkość liter</translation>
    </message>
    <message>
        <source>Search For:</source>
        <translation>Szukaj:</translation>
    </message>
    <message>
        <source>Decrypt Categories</source>
        <translation>Odszyfruj kategorie</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>Wyniki wyszukiwania</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Karta</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategoria</translation>
    </message>
</context>
<context>
    <name>SecurityTexts</name>
    <message>
        <source>Security</source>
        <translation>Bezpieczeństwo</translation>
    </message>
    <message>
        <source>This wallet is kept in the classic format.</source>
        <translation>Ten portfel jest w formacie klasycznym.</translation>
    </message>
    <message>
        <source>This wallet is kept in the strong format.</source>
        <translation>Ten portfel jest w silnym formacie.</translation>
    </message>
    <message>
        <source>Classic: the format of the Windows program</source>
        <translation>Klasyczny: format programu dla Windows</translation>
    </message>
    <message>
        <source>Only the cards of categories marked &quot;Encrypt&quot; are sealed, with a 40-bit key.
Names, notes, the tree and every other card can be read by anyone who has the file.</source>
        <translation>Zamykane są tylko karty kategorii oznaczonych „Szyfruj”, kluczem 40-bitowym.
Nazwy, notatki, drzewo i wszystkie inne karty odczyta każdy, kto ma plik.</translation>
    </message>
    <message>
        <source>Strong: encrypt the whole wallet</source>
        <translation>Silny: szyfruj cały portfel</translation>
    </message>
    <message>
        <source>Everything in the file is encrypted and authenticated under the wallet&apos;s password.
The Windows program cannot open it.</source>
        <translation>Cała zawartość pliku jest szyfrowana i uwierzytelniana hasłem portfela.
Program dla Windows nie może go otworzyć.</translation>
    </message>
    <message>
        <source>Only the sealed categories of this wallet are encrypted, with a 40-bit key. The strong format encrypts the whole wallet.</source>
        <translation>W tym portfelu zaszyfrowane są tylko zamknięte kategorie, kluczem 40-bitowym. Silny format szyfruje cały portfel.</translation>
    </message>
    <message>
        <source>This wallet has no password: anyone who has the file can read everything in it. The strong format encrypts the whole wallet under a password.</source>
        <translation>Ten portfel nie ma hasła: każdy, kto ma plik, odczyta całą jego zawartość. Silny format szyfruje cały portfel hasłem.</translation>
    </message>
    <message>
        <source>Security...</source>
        <translation>Bezpieczeństwo...</translation>
    </message>
    <message>
        <source>Do not show this again</source>
        <translation>Nie pokazuj więcej</translation>
    </message>
    <message>
        <source>This wallet is locked</source>
        <translation>Ten portfel jest zablokowany</translation>
    </message>
    <message>
        <source>The whole wallet is encrypted. Give its password to see it again.</source>
        <translation>Cały portfel jest zaszyfrowany. Podaj jego hasło, aby znów go zobaczyć.</translation>
    </message>
    <message>
        <source>What you had open is kept as it was and comes back with the password.</source>
        <translation>To, co było otwarte, zostaje zachowane i wróci po podaniu hasła.</translation>
    </message>
    <message>
        <source>Unlock...</source>
        <translation>Odblokuj...</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Odblokuj</translation>
    </message>
</context>
<context>
    <name>ViewTexts</name>
    <message>
        <source>Up</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Rodzaj</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Zmieniono</translation>
    </message>
</context>
</TS>
