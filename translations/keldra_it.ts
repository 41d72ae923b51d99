<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CAppAboutDlg</name>
    <message>
        <source>About Keldra</source>
        <translation>Informazioni su Keldra</translation>
    </message>
    <message>
        <source>Your cards and passwords,
kept in one sealed wallet.</source>
        <translation>Le tue carte e le tue password,
custodite in un portafoglio sigillato.</translation>
    </message>
    <message>
        <source>Opens in the browser</source>
        <translation>Si apre nel browser</translation>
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
        <translation>Niente da copiare: nessuna scheda selezionata</translation>
    </message>
    <message>
        <source>Nothing to copy: &quot;%1&quot; has no password or PIN</source>
        <translation>Niente da copiare: «%1» non ha password né PIN</translation>
    </message>
    <message>
        <source>Nothing to copy: &quot;%1&quot; has no user name or number</source>
        <translation>Niente da copiare: «%1» non ha nome utente né numero</translation>
    </message>
    <message>
        <source>Nothing to open: no card is selected</source>
        <translation>Niente da aprire: nessuna scheda selezionata</translation>
    </message>
    <message>
        <source>Nothing to open: &quot;%1&quot; has no web or mail address</source>
        <translation>Niente da aprire: «%1» non ha indirizzo web né e-mail</translation>
    </message>
    <message>
        <source>Nothing to copy: &quot;%1&quot; has no one-time code</source>
        <translation>Niente da copiare: «%1» non ha un codice monouso</translation>
    </message>
    <message>
        <source>One-time code</source>
        <translation>Codice monouso</translation>
    </message>
</context>
<context>
    <name>CCardFreeFormShow</name>
    <message>
        <source>Small</source>
        <translation>Piccolo</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
</context>
<context>
    <name>CCardKindPage</name>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Piccolo</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
</context>
<context>
    <name>CCardMedia</name>
    <message>
        <source>Top left</source>
        <translation>In alto a sinistra</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>In alto</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>In alto a destra</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>A sinistra</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Al centro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>A destra</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>In basso a sinistra</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>In basso</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>In basso a destra</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Affianca</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Collega</translation>
    </message>
    <message>
        <source>Unlink </source>
        <translation>Scollega </translation>
    </message>
    <message>
        <source>Unlink picture</source>
        <translation>Scollega immagine</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Suono</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Play On Open</source>
        <translation>Riproduci all&apos;apertura</translation>
    </message>
    <message>
        <source>Unlink sound</source>
        <translation>Scollega suono</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambia</translation>
    </message>
    <message>
        <source>Change picture</source>
        <translation>Cambia immagine</translation>
    </message>
    <message>
        <source>Link picture</source>
        <translation>Collega immagine</translation>
    </message>
    <message>
        <source>Change sound</source>
        <translation>Cambia suono</translation>
    </message>
    <message>
        <source>Link sound</source>
        <translation>Collega suono</translation>
    </message>
</context>
<context>
    <name>CCardProperties</name>
    <message>
        <source>Colors</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>Card Color</source>
        <translation>Colore della scheda</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Colore del testo</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bordo</translation>
    </message>
    <message>
        <source>Show Icon</source>
        <translation>Mostra icona</translation>
    </message>
    <message>
        <source>Hiddens</source>
        <translation>Campi nascosti</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
</context>
<context>
    <name>CCardSheet</name>
    <message>
        <source>Card pages</source>
        <translation>Pagine della scheda</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Set up one-time code...</source>
        <translation>Configura codice monouso...</translation>
    </message>
    <message>
        <source>Set up one-time code</source>
        <translation>Configura codice monouso</translation>
    </message>
</context>
<context>
    <name>CCardView</name>
    <message>
        <source>Card</source>
        <translation>Scheda</translation>
    </message>
</context>
<context>
    <name>CCreateCategoryDlg</name>
    <message>
        <source>Change</source>
        <translation>Cambia</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Cifra</translation>
    </message>
    <message>
        <source>Change default card icon</source>
        <translation>Cambia l&apos;icona predefinita delle schede</translation>
    </message>
    <message>
        <source>Change category icon</source>
        <translation>Cambia l&apos;icona della categoria</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Default Card:</source>
        <translation>Scheda predefinita:</translation>
    </message>
    <message>
        <source>Category Icon:</source>
        <translation>Icona della categoria:</translation>
    </message>
</context>
<context>
    <name>CEnterPasswordDlg</name>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Enter password:</source>
        <translation>Inserisci la password:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Conferma la password:</translation>
    </message>
    <message>
        <source>Old password:</source>
        <translation>Password attuale:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Nuova password:</translation>
    </message>
    <message>
        <source>For the wallet “%1”
in %2</source>
        <translation>Per il portafoglio «%1»
in %2</translation>
    </message>
</context>
<context>
    <name>CFloatEdit</name>
    <message>
        <source>The number must be smaller than %f</source>
        <translation>Il numero deve essere minore di %f</translation>
    </message>
    <message>
        <source>The number must be greater than %f</source>
        <translation>Il numero deve essere maggiore di %f</translation>
    </message>
</context>
<context>
    <name>CGeneratorOptions</name>
    <message>
        <source>&amp;Digits (0-9)</source>
        <translation>&amp;Cifre (0-9)</translation>
    </message>
    <message>
        <source>Lo&amp;wer-case letters (a-z)</source>
        <translation>Lettere &amp;minuscole (a-z)</translation>
    </message>
    <message>
        <source>&amp;Upper-case letters (A-Z)</source>
        <translation>Lettere ma&amp;iuscole (A-Z)</translation>
    </message>
    <message>
        <source>&amp;Symbols (!#%...)</source>
        <translation>&amp;Simboli (!#%...)</translation>
    </message>
    <message>
        <source>PIN generator options</source>
        <translation>Opzioni del generatore di PIN</translation>
    </message>
    <message>
        <source>Password generator options</source>
        <translation>Opzioni del generatore di password</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>&amp;Password</translation>
    </message>
    <message>
        <source>Pass&amp;phrase</source>
        <translation>&amp;Frase segreta</translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <translation>&amp;Lunghezza:</translation>
    </message>
    <message>
        <source>Leave out &amp;look-alikes (0 O o I l 1 |)</source>
        <translation>Escludi caratteri somi&amp;glianti (0 O o I l 1 |)</translation>
    </message>
    <message>
        <source>&amp;Words:</source>
        <translation>Pa&amp;role:</translation>
    </message>
</context>
<context>
    <name>CHealthReportDlg</name>
    <message numerus="yes">
        <source>%n cards checked: %1.</source>
        <translation>
            <numerusform>%n scheda controllata: %1.</numerusform>
            <numerusform>%n schede controllate: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n findings</source>
        <translation>
            <numerusform>%n risultato</numerusform>
            <numerusform>%n risultati</numerusform>
        </translation>
    </message>
    <message>
        <source>Breaches were not looked up: choose a breach list or turn on the online lookup.</source>
        <translation>Le violazioni non sono state cercate: scegli un elenco di violazioni o attiva la ricerca online.</translation>
    </message>
    <message>
        <source>Breaches were looked up online at %1.</source>
        <translation>Violazioni cercate online su %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n cards of locked categories were not checked (they open with the wallet&apos;s password).</source>
        <translation>
            <numerusform>%n scheda di una categoria bloccata non è stata controllata (si apre con la password del portafoglio).</numerusform>
            <numerusform>%n schede di categorie bloccate non sono state controllate (si aprono con la password del portafoglio).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Keldra Help</source>
        <translation>Guida di Keldra</translation>
    </message>
    <message>
        <source>Search the help</source>
        <translation>Cerca nella guida</translation>
    </message>
    <message numerus="yes">
        <source>%n places</source>
        <translation>
            <numerusform>%n occorrenza</numerusform>
            <numerusform>%n occorrenze</numerusform>
        </translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Argomenti della guida</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Testo della guida</translation>
    </message>
    <message>
        <source>Open in the &amp;Desktop&apos;s Viewer</source>
        <translation>Apri nel &amp;visualizzatore del desktop</translation>
    </message>
    <message>
        <source>%1(1) manual page</source>
        <translation>pagina di manuale %1(1)</translation>
    </message>
    <message>
        <source>The help files are not installed (looked in %1).</source>
        <translation>I file della guida non sono installati (cercati in %1).</translation>
    </message>
    <message>
        <source>No help found</source>
        <translation>Nessun aiuto trovato</translation>
    </message>
    <message>
        <source>1 place</source>
        <translation>1 occorrenza</translation>
    </message>
</context>
<context>
    <name>CImportSummaryDlg</name>
    <message>
        <source>Summary</source>
        <translation>Riepilogo</translation>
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
        <translation>Questo campo accetta al massimo 1 carattere: il resto è stato scartato.</translation>
    </message>
    <message numerus="yes">
        <source>This field takes at most %n characters: the rest was left out.</source>
        <translation>
            <numerusform>Questo campo accetta al massimo %n carattere: il resto è stato scartato.</numerusform>
            <numerusform>Questo campo accetta al massimo %n caratteri: il resto è stato scartato.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters, more than the %1 the Windows program&apos;s editor takes: kept whole.</source>
        <translation>
            <numerusform>%n carattere, più dei %1 che accetta l&apos;editor del programma Windows: conservato per intero.</numerusform>
            <numerusform>%n caratteri, più dei %1 che accetta l&apos;editor del programma Windows: conservati per intero.</numerusform>
        </translation>
    </message>
    <message>
        <source>Only digits go here.</source>
        <translation>Qui vanno solo cifre.</translation>
    </message>
</context>
<context>
    <name>CLastOpenedFileDoesnotExistPrompt</name>
    <message>
        <source>Open Existing</source>
        <translation>Apri esistente</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>Crea nuovo</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra degli strumenti</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Schede</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Edit parent ca&amp;tegory</source>
        <translation>Modifica cate&amp;goria superiore</translation>
    </message>
    <message>
        <source>Edit ca&amp;tegory</source>
        <translation>Modifica cate&amp;goria</translation>
    </message>
</context>
<context>
    <name>COptionsDlg</name>
    <message>
        <source>Incorrect attempts</source>
        <translation>Tentativi errati</translation>
    </message>
    <message>
        <source>Lock for minutes</source>
        <translation>Minuti di blocco</translation>
    </message>
    <message>
        <source>Minutes of inactivity</source>
        <translation>Minuti di inattività</translation>
    </message>
    <message>
        <source>Prompt for password on open</source>
        <translation>Chiedi la password all&apos;apertura</translation>
    </message>
    <message>
        <source>After </source>
        <translation>Dopo </translation>
    </message>
    <message>
        <source>Lock Wallet </source>
        <translation>Blocca il portafoglio </translation>
    </message>
    <message>
        <source>Close Wallet</source>
        <translation>Chiudi il portafoglio</translation>
    </message>
    <message>
        <source>Lock for</source>
        <translation>Blocca per</translation>
    </message>
    <message>
        <source>minutes inactivity</source>
        <translation>minuti di inattività</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuti</translation>
    </message>
    <message>
        <source>incorrect attempts</source>
        <translation>tentativi errati</translation>
    </message>
    <message>
        <source>&amp;Language (from the next start):</source>
        <translation>&amp;Lingua (dal prossimo avvio):</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Lingua di sistema</translation>
    </message>
</context>
<context>
    <name>COtpCodeBar</name>
    <message>
        <source>One-time code</source>
        <translation>Codice monouso</translation>
    </message>
    <message>
        <source>%1, %2 seconds left</source>
        <translation>%1, mancano %2 secondi</translation>
    </message>
</context>
<context>
    <name>COtpSetupDlg</name>
    <message>
        <source>Set Up One-Time Code</source>
        <translation>Configura codice monouso</translation>
    </message>
    <message>
        <source>Paste the code&apos;s otpauth:// URI or its base32 secret, or read the QR code from a picture of it.</source>
        <translation>Incolla l&apos;URI otpauth:// del codice o il suo segreto base32, oppure leggi il codice QR da un&apos;immagine.</translation>
    </message>
    <message>
        <source>Key URI or secret:</source>
        <translation>URI della chiave o segreto:</translation>
    </message>
    <message>
        <source>Read QR Code from Picture...</source>
        <translation>Leggi codice QR da immagine...</translation>
    </message>
    <message>
        <source>Show as QR code, to scan with a phone</source>
        <translation>Mostra come codice QR, da scansionare con il telefono</translation>
    </message>
    <message>
        <source>Remove Code</source>
        <translation>Rimuovi codice</translation>
    </message>
    <message>
        <source>The picture shows no QR code that can be read.</source>
        <translation>L&apos;immagine non contiene un codice QR leggibile.</translation>
    </message>
    <message>
        <source>The file is not a picture that can be read.</source>
        <translation>Il file non è un&apos;immagine leggibile.</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif);;All files (*)</source>
        <translation>Immagini (*.png *.jpg *.jpeg *.bmp *.gif);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>A time-based code of %1 digits every %2 seconds (%3)</source>
        <translation>Un codice a tempo di %1 cifre ogni %2 secondi (%3)</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <translation>%1 per %2</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>Codice QR</translation>
    </message>
</context>
<context>
    <name>CQtAppDialogs</name>
    <message>
        <source>Keldra (*.wal);;All Files (*)</source>
        <translation>Keldra (*.wal);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Keldra files (*.wal)</source>
        <translation>File di Keldra (*.wal)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva come</translation>
    </message>
    <message>
        <source>Folder of the new wallet</source>
        <translation>Cartella del nuovo portafoglio</translation>
    </message>
</context>
<context>
    <name>CQuickSearch</name>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
</context>
<context>
    <name>CQuickSearchField</name>
    <message>
        <source>Clear the search</source>
        <translation>Cancella la ricerca</translation>
    </message>
</context>
<context>
    <name>CQuickSearchView</name>
    <message>
        <source>Search results</source>
        <translation>Risultati della ricerca</translation>
    </message>
</context>
<context>
    <name>CSecretFieldRow</name>
    <message>
        <source>Generate</source>
        <translation>Genera</translation>
    </message>
    <message>
        <source>Generator options for the PIN</source>
        <translation>Opzioni del generatore per il PIN</translation>
    </message>
    <message>
        <source>Generator options for the password</source>
        <translation>Opzioni del generatore per la password</translation>
    </message>
    <message numerus="yes">
        <source>Strength: %n bits</source>
        <translation>
            <numerusform>Robustezza: %n bit</numerusform>
            <numerusform>Robustezza: %n bit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No passphrase of %n words fits in %1 characters</source>
        <translation>
            <numerusform>Nessuna frase segreta di %n parola sta in %1 caratteri</numerusform>
            <numerusform>Nessuna frase segreta di %n parole sta in %1 caratteri</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fill the field with a random passphrase of %n words</source>
        <translation>
            <numerusform>Riempi il campo con una frase segreta casuale di %n parola</numerusform>
            <numerusform>Riempi il campo con una frase segreta casuale di %n parole</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fill the field with a random PIN of %n characters</source>
        <translation>
            <numerusform>Riempi il campo con un PIN casuale di %n cifra</numerusform>
            <numerusform>Riempi il campo con un PIN casuale di %n cifre</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fill the field with a random password of %n characters</source>
        <translation>
            <numerusform>Riempi il campo con una password casuale di %n carattere</numerusform>
            <numerusform>Riempi il campo con una password casuale di %n caratteri</numerusform>
        </translation>
    </message>
    <message>
        <source>Hide the PIN</source>
        <translation>Nascondi il PIN</translation>
    </message>
    <message>
        <source>Hide the password</source>
        <translation>Nascondi la password</translation>
    </message>
    <message>
        <source>Show the PIN</source>
        <translation>Mostra il PIN</translation>
    </message>
    <message>
        <source>Show the password</source>
        <translation>Mostra la password</translation>
    </message>
</context>
<context>
    <name>CSelectCardDlg</name>
    <message>
        <source>Card types</source>
        <translation>Tipi di scheda</translation>
    </message>
</context>
<context>
    <name>CSelectIconDlg</name>
    <message>
        <source>Select Icon</source>
        <translation>Scegli icona</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Icone</translation>
    </message>
</context>
<context>
    <name>CShowCardDialog</name>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>CWelcomePage</name>
    <message>
        <source>Welcome to Keldra</source>
        <translation>Benvenuto in Keldra</translation>
    </message>
    <message>
        <source>Keldra keeps your passwords, bank and credit cards, identity papers and notes in a wallet: one file, encrypted with a password only you know. How would you like to start?</source>
        <translation>Keldra custodisce le tue password, carte bancarie e di credito, documenti d&apos;identità e note in un portafoglio: un unico file, cifrato con una password che conosci solo tu. Come vuoi iniziare?</translation>
    </message>
    <message>
        <source>My Wallet</source>
        <translation>Il mio portafoglio</translation>
    </message>
    <message>
        <source>Create a new wallet</source>
        <translation>Crea un nuovo portafoglio</translation>
    </message>
    <message>
        <source>An empty wallet in your documents folder, encrypted with a password you choose.</source>
        <translation>Un portafoglio vuoto nella cartella Documenti, cifrato con una password scelta da te.</translation>
    </message>
    <message>
        <source>Open an existing wallet</source>
        <translation>Apri un portafoglio esistente</translation>
    </message>
    <message>
        <source>A wallet file (.wal) you already have, also one the Windows program made.</source>
        <translation>Un file di portafoglio (.wal) che hai già, anche uno creato dal programma Windows.</translation>
    </message>
    <message>
        <source>Import from another password manager</source>
        <translation>Importa da un altro gestore di password</translation>
    </message>
    <message>
        <source>An export of KeePass or KeePassXC, Bitwarden, Chrome or Firefox, into a new wallet.</source>
        <translation>Un&apos;esportazione di KeePass o KeePassXC, Bitwarden, Chrome o Firefox, in un nuovo portafoglio.</translation>
    </message>
    <message>
        <source>A new wallet</source>
        <translation>Un nuovo portafoglio</translation>
    </message>
    <message>
        <source>A new wallet with what you import</source>
        <translation>Un nuovo portafoglio con ciò che importi</translation>
    </message>
    <message>
        <source>The whole wallet is encrypted with this password. Keep it safe: without it nobody can open the wallet, not even you.</source>
        <translation>L&apos;intero portafoglio è cifrato con questa password. Custodiscila bene: senza di essa nessuno può aprire il portafoglio, nemmeno tu.</translation>
    </message>
    <message>
        <source>The wallet needs a name.</source>
        <translation>Il portafoglio deve avere un nome.</translation>
    </message>
    <message>
        <source>A wallet&apos;s name cannot hold &quot;/&quot;.</source>
        <translation>Il nome di un portafoglio non può contenere «/».</translation>
    </message>
    <message>
        <source>Type the wallet&apos;s password twice.</source>
        <translation>Digita due volte la password del portafoglio.</translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation>Le due password sono diverse.</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>debole</translation>
    </message>
    <message>
        <source>fair</source>
        <translation>discreta</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>robusta</translation>
    </message>
    <message>
        <source>Other folder...</source>
        <translation>Altra cartella...</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Create wallet</source>
        <translation>Crea portafoglio</translation>
    </message>
    <message>
        <source>Wallet &amp;name:</source>
        <translation>&amp;Nome del portafoglio:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Password:</translation>
    </message>
    <message>
        <source>&amp;Confirm password:</source>
        <translation>&amp;Conferma password:</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>Robustezza:</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Robustezza</translation>
    </message>
    <message>
        <source>Import: %1</source>
        <translation>Importa: %1</translation>
    </message>
    <message>
        <source>Create wallet and import</source>
        <translation>Crea portafoglio e importa</translation>
    </message>
    <message>
        <source>%1 bits, %2</source>
        <translation>%1 bit, %2</translation>
    </message>
</context>
<context>
    <name>CardDisplay</name>
    <message>
        <source>Call this number if card is lost:</source>
        <translation>Se smarrita, chiama:</translation>
    </message>
    <message>
        <source>Expires : </source>
        <translation>Scade : </translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>Mostra password</translation>
    </message>
    <message>
        <source>Hide Password</source>
        <translation>Nascondi password</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source> Account</source>
        <translation> Conto</translation>
    </message>
    <message>
        <source>Sort Code : </source>
        <translation>ABI/CAB : </translation>
    </message>
    <message>
        <source>SWIFT : </source>
        <translation>SWIFT : </translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Telefono:</translation>
    </message>
    <message>
        <source>Access Number : </source>
        <translation>N. di accesso : </translation>
    </message>
    <message>
        <source>Card Number : </source>
        <translation>N. carta : </translation>
    </message>
    <message>
        <source>Call if card is lost: </source>
        <translation>Se persa, chiama: </translation>
    </message>
    <message>
        <source>Licence Number : </source>
        <translation>Targa : </translation>
    </message>
    <message>
        <source>Expires On  : </source>
        <translation>Scade il  : </translation>
    </message>
    <message>
        <source>Vehicle Number : </source>
        <translation>N. telaio : </translation>
    </message>
    <message>
        <source>Cylinders : </source>
        <translation>Cilindri : </translation>
    </message>
    <message>
        <source>Insurance Company : </source>
        <translation>Assicurazione : </translation>
    </message>
    <message>
        <source>Policy Number : </source>
        <translation>N. polizza : </translation>
    </message>
    <message>
        <source>Insurance Phone : </source>
        <translation>Tel. assicurazione : </translation>
    </message>
    <message>
        <source>Insurance Expired On: </source>
        <translation>Assicur. scade il: </translation>
    </message>
    <message>
        <source>Suit : </source>
        <translation>Abito : </translation>
    </message>
    <message>
        <source>Waist : </source>
        <translation>Vita : </translation>
    </message>
    <message>
        <source>Inseam : </source>
        <translation>Cavallo : </translation>
    </message>
    <message>
        <source>Shoe : </source>
        <translation>Scarpe : </translation>
    </message>
    <message>
        <source>Pants : </source>
        <translation>Pantaloni : </translation>
    </message>
    <message>
        <source>Shirt : </source>
        <translation>Camicia : </translation>
    </message>
    <message>
        <source>Skirt : </source>
        <translation>Gonna : </translation>
    </message>
    <message>
        <source>Neck : </source>
        <translation>Collo : </translation>
    </message>
    <message>
        <source>Glove : </source>
        <translation>Guanti : </translation>
    </message>
    <message>
        <source>Work Phone : </source>
        <translation>Tel. ufficio : </translation>
    </message>
    <message>
        <source>Home Phone : </source>
        <translation>Tel. casa : </translation>
    </message>
    <message>
        <source>Fax : </source>
        <translation>Fax : </translation>
    </message>
    <message>
        <source>Lock : </source>
        <translation>Lucchetto : </translation>
    </message>
    <message>
        <source>Location : </source>
        <translation>Posizione : </translation>
    </message>
    <message>
        <source>License Number : </source>
        <translation>N. patente : </translation>
    </message>
    <message>
        <source>State/City/Location: </source>
        <translation>Provincia/Città/Luogo: </translation>
    </message>
    <message>
        <source>Date Issued : </source>
        <translation>Rilasciata il : </translation>
    </message>
    <message>
        <source>Expiration Date : </source>
        <translation>Scadenza : </translation>
    </message>
    <message>
        <source>Emergency Numbers</source>
        <translation>Numeri di emergenza</translation>
    </message>
    <message>
        <source>Fire : </source>
        <translation>Vigili del fuoco : </translation>
    </message>
    <message>
        <source>Ambulance : </source>
        <translation>Ambulanza : </translation>
    </message>
    <message>
        <source>Police : </source>
        <translation>Polizia : </translation>
    </message>
    <message>
        <source>Doctor : </source>
        <translation>Medico : </translation>
    </message>
    <message>
        <source>Poison : </source>
        <translation>Centro antiveleni : </translation>
    </message>
    <message>
        <source> : </source>
        <translation> : </translation>
    </message>
    <message>
        <source>Id Number : </source>
        <translation>N. identificativo : </translation>
    </message>
    <message>
        <source>Group : </source>
        <translation>Gruppo : </translation>
    </message>
    <message>
        <source>Plan : </source>
        <translation>Piano : </translation>
    </message>
    <message>
        <source>Telephone : </source>
        <translation>Telefono : </translation>
    </message>
    <message>
        <source>Plan Sponsor : </source>
        <translation>Ente : </translation>
    </message>
    <message>
        <source>Type : </source>
        <translation>Tipo : </translation>
    </message>
    <message>
        <source>Expires On : </source>
        <translation>Scade il : </translation>
    </message>
    <message>
        <source>Doctor name : </source>
        <translation>Medico : </translation>
    </message>
    <message>
        <source>Doctor phone : </source>
        <translation>Tel. medico : </translation>
    </message>
    <message>
        <source>Base Curve </source>
        <translation>Curva base </translation>
    </message>
    <message>
        <source>Diameter </source>
        <translation>Diametro </translation>
    </message>
    <message>
        <source>Power </source>
        <translation>Pot. </translation>
    </message>
    <message>
        <source>Left </source>
        <translation>OS </translation>
    </message>
    <message>
        <source>Right </source>
        <translation>OD </translation>
    </message>
    <message>
        <source>Pupil: </source>
        <translation>Pupilla: </translation>
    </message>
    <message>
        <source>IdNumber : </source>
        <translation>N. socio : </translation>
    </message>
    <message>
        <source>ExpiresOn : </source>
        <translation>Scade il : </translation>
    </message>
    <message>
        <source>Type </source>
        <translation>Tipo </translation>
    </message>
    <message>
        <source>State Code </source>
        <translation>Stato </translation>
    </message>
    <message>
        <source>Passport No </source>
        <translation>Passaporto </translation>
    </message>
    <message>
        <source>Surname </source>
        <translation>Cognome </translation>
    </message>
    <message>
        <source>Given Names : </source>
        <translation>Nomi : </translation>
    </message>
    <message>
        <source>Nationality : </source>
        <translation>Cittadinanza : </translation>
    </message>
    <message>
        <source>Sex : </source>
        <translation>Sesso : </translation>
    </message>
    <message>
        <source>Date Of Birth: </source>
        <translation>Data di nascita: </translation>
    </message>
    <message>
        <source>Birth Place: </source>
        <translation>Luogo di nascita: </translation>
    </message>
    <message>
        <source>Date Of Issue : </source>
        <translation>Rilascio : </translation>
    </message>
    <message>
        <source>Date Of Expiry : </source>
        <translation>Scadenza : </translation>
    </message>
    <message>
        <source>System : </source>
        <translation>Sistema : </translation>
    </message>
    <message>
        <source>Username : </source>
        <translation>Utente : </translation>
    </message>
    <message>
        <source>Access Info : </source>
        <translation>Accesso : </translation>
    </message>
    <message>
        <source>Drug Name : </source>
        <translation>Farmaco : </translation>
    </message>
    <message>
        <source>Amount : </source>
        <translation>Dose : </translation>
    </message>
    <message>
        <source>When To Take : </source>
        <translation>Quando prenderlo : </translation>
    </message>
    <message>
        <source>Brand : </source>
        <translation>Marca : </translation>
    </message>
    <message>
        <source>Purchase Date : </source>
        <translation>Acquistato il : </translation>
    </message>
    <message>
        <source>Pharmacy : </source>
        <translation>Farmacia : </translation>
    </message>
    <message>
        <source>Doctors Phone : </source>
        <translation>Tel. medico : </translation>
    </message>
    <message>
        <source>Serial Number : </source>
        <translation>N. di serie : </translation>
    </message>
    <message>
        <source>Model Number : </source>
        <translation>N. modello : </translation>
    </message>
    <message>
        <source>Purchase Location : </source>
        <translation>Luogo d&apos;acquisto : </translation>
    </message>
    <message>
        <source>Social Security</source>
        <translation>Previdenza sociale</translation>
    </message>
    <message>
        <source>Manufacturer : </source>
        <translation>Produttore : </translation>
    </message>
    <message>
        <source>Version : </source>
        <translation>Versione : </translation>
    </message>
    <message>
        <source>Purchased Form : </source>
        <translation>Acquistato da : </translation>
    </message>
    <message>
        <source>Play : </source>
        <translation>Ascolta : </translation>
    </message>
    <message>
        <source>Delete It : </source>
        <translation>Elimina : </translation>
    </message>
    <message>
        <source>Save : </source>
        <translation>Salva : </translation>
    </message>
    <message>
        <source>Record : </source>
        <translation>Registra : </translation>
    </message>
    <message>
        <source>Next : </source>
        <translation>Successivo : </translation>
    </message>
    <message>
        <source>Prev : </source>
        <translation>Precedente : </translation>
    </message>
    <message>
        <source>Rewind : </source>
        <translation>Riavvolgi : </translation>
    </message>
    <message>
        <source>FFwd : </source>
        <translation>Avanti : </translation>
    </message>
    <message>
        <source>Help : </source>
        <translation>Aiuto : </translation>
    </message>
    <message>
        <source>Password : </source>
        <translation>Password : </translation>
    </message>
    <message>
        <source>Voter Number : </source>
        <translation>N. elettore : </translation>
    </message>
    <message>
        <source>Ward : </source>
        <translation>Quartiere : </translation>
    </message>
    <message>
        <source>Precinct : </source>
        <translation>Sezione : </translation>
    </message>
    <message>
        <source>Issue Date : </source>
        <translation>Rilascio : </translation>
    </message>
    <message>
        <source>Voting Location : </source>
        <translation>Seggio elettorale : </translation>
    </message>
    <message>
        <source>Congress : </source>
        <translation>Congresso : </translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Senate</source>
        <translation>Senato</translation>
    </message>
    <message>
        <source>Representative</source>
        <translation>Rappresentante</translation>
    </message>
    <message>
        <source>Site Name : </source>
        <translation>Sito : </translation>
    </message>
    <message>
        <source>URL : </source>
        <translation>URL : </translation>
    </message>
    <message>
        <source>Show Pin</source>
        <translation>Mostra PIN</translation>
    </message>
    <message>
        <source>Hide Pin</source>
        <translation>Nascondi PIN</translation>
    </message>
</context>
<context>
    <name>CardEditor</name>
    <message>
        <source>Card Name:</source>
        <translation>Nome della scheda:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>Bank Name:</source>
        <translation>Banca:</translation>
    </message>
    <message>
        <source>Account Number:</source>
        <translation>Numero di conto:</translation>
    </message>
    <message>
        <source>Account Type:</source>
        <translation>Tipo di conto:</translation>
    </message>
    <message>
        <source>PIN Number:</source>
        <translation>Codice PIN:</translation>
    </message>
    <message>
        <source>Phone Number:</source>
        <translation>Telefono:</translation>
    </message>
    <message>
        <source>Sort Code:</source>
        <translation>ABI/CAB:</translation>
    </message>
    <message>
        <source>SWIFT Code:</source>
        <translation>Codice SWIFT:</translation>
    </message>
    <message>
        <source>Person Name:</source>
        <translation>Nome della persona:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Card Provider:</source>
        <translation>Emittente della carta:</translation>
    </message>
    <message>
        <source>Access Number:</source>
        <translation>Numero di accesso:</translation>
    </message>
    <message>
        <source>Card Number:</source>
        <translation>Numero della carta:</translation>
    </message>
    <message>
        <source>Number To Call If Card Is Lost:</source>
        <translation>Numero da chiamare in caso di smarrimento:</translation>
    </message>
    <message>
        <source>Make:</source>
        <translation>Marca:</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modello:</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Anno:</translation>
    </message>
    <message>
        <source>Cylinders:</source>
        <translation>Cilindri:</translation>
    </message>
    <message>
        <source>License Number:</source>
        <translation>Targa:</translation>
    </message>
    <message>
        <source>Expires On:</source>
        <translation>Scade il:</translation>
    </message>
    <message>
        <source>Vehicle Number:</source>
        <translation>Numero di telaio:</translation>
    </message>
    <message>
        <source>Insurance Company:</source>
        <translation>Compagnia assicurativa:</translation>
    </message>
    <message>
        <source>Policy Number:</source>
        <translation>Numero di polizza:</translation>
    </message>
    <message>
        <source>Insurance Phone:</source>
        <translation>Telefono dell&apos;assicurazione:</translation>
    </message>
    <message>
        <source>Insurance Expires On:</source>
        <translation>L&apos;assicurazione scade il:</translation>
    </message>
    <message>
        <source>Size For:</source>
        <translation>Taglie di:</translation>
    </message>
    <message>
        <source>Suit:</source>
        <translation>Abito:</translation>
    </message>
    <message>
        <source>Waist:</source>
        <translation>Vita:</translation>
    </message>
    <message>
        <source>Inseam:</source>
        <translation>Cavallo:</translation>
    </message>
    <message>
        <source>Shoe:</source>
        <translation>Scarpe:</translation>
    </message>
    <message>
        <source>Pants:</source>
        <translation>Pantaloni:</translation>
    </message>
    <message>
        <source>Skirt:</source>
        <translation>Gonna:</translation>
    </message>
    <message>
        <source>Shirt:</source>
        <translation>Camicia:</translation>
    </message>
    <message>
        <source>Neck:</source>
        <translation>Collo:</translation>
    </message>
    <message>
        <source>Glove:</source>
        <translation>Guanti:</translation>
    </message>
    <message>
        <source>Lock:</source>
        <translation>Lucchetto:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Posizione:</translation>
    </message>
    <message>
        <source>Combination:</source>
        <translation>Combinazione:</translation>
    </message>
    <message>
        <source>Card name:</source>
        <translation>Nome della scheda:</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Cognome:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titolo:</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>Azienda:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Work Phone:</source>
        <translation>Telefono ufficio:</translation>
    </message>
    <message>
        <source>Home Phone:</source>
        <translation>Telefono casa:</translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation>Fax:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Indirizzo:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Città:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Provincia:</translation>
    </message>
    <message>
        <source>ZIP:</source>
        <translation>CAP:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Paese:</translation>
    </message>
    <message>
        <source>Card type:</source>
        <translation>Tipo di carta:</translation>
    </message>
    <message>
        <source>Expiration date:</source>
        <translation>Data di scadenza:</translation>
    </message>
    <message>
        <source>Cardholder:</source>
        <translation>Titolare:</translation>
    </message>
    <message>
        <source>Number to Call If Card Is lost Or Stolen:</source>
        <translation>Numero da chiamare in caso di smarrimento o furto:</translation>
    </message>
    <message>
        <source>Driver&apos;s License Number:</source>
        <translation>Numero della patente:</translation>
    </message>
    <message>
        <source>State/City/Location:</source>
        <translation>Provincia/Città/Luogo:</translation>
    </message>
    <message>
        <source>Date Issued:</source>
        <translation>Data di rilascio:</translation>
    </message>
    <message>
        <source>Expiration Date:</source>
        <translation>Data di scadenza:</translation>
    </message>
    <message>
        <source>Fire:</source>
        <translation>Vigili del fuoco:</translation>
    </message>
    <message>
        <source>Ambulance:</source>
        <translation>Ambulanza:</translation>
    </message>
    <message>
        <source>Police:</source>
        <translation>Polizia:</translation>
    </message>
    <message>
        <source>Doctor:</source>
        <translation>Medico:</translation>
    </message>
    <message>
        <source>Poison:</source>
        <translation>Centro antiveleni:</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Carattere:</translation>
    </message>
    <message>
        <source>ID Number:</source>
        <translation>Numero identificativo:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Gruppo:</translation>
    </message>
    <message>
        <source>Plan:</source>
        <translation>Piano:</translation>
    </message>
    <message>
        <source>Phone Number :</source>
        <translation>Telefono:</translation>
    </message>
    <message>
        <source>Plan Sponsor:</source>
        <translation>Ente:</translation>
    </message>
    <message>
        <source>Card Title:</source>
        <translation>Titolo della scheda:</translation>
    </message>
    <message>
        <source>Country or Organization:</source>
        <translation>Paese o organizzazione:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Policy No:</source>
        <translation>N. polizza:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Telefono:</translation>
    </message>
    <message>
        <source>Lens Type:</source>
        <translation>Tipo di lenti:</translation>
    </message>
    <message>
        <source>R. eye:</source>
        <translation>Occhio dx:</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Potere:</translation>
    </message>
    <message>
        <source>Base Curve:</source>
        <translation>Curva base:</translation>
    </message>
    <message>
        <source>Diam.:</source>
        <translation>Diam.:</translation>
    </message>
    <message>
        <source>L. eye:</source>
        <translation>Occhio sx:</translation>
    </message>
    <message>
        <source>Pupil Distance(mm.):</source>
        <translation>Distanza interpupillare (mm):</translation>
    </message>
    <message>
        <source>Doctor&apos;s Name:</source>
        <translation>Nome del medico:</translation>
    </message>
    <message>
        <source>Doctor&apos;s Phone #:</source>
        <translation>Telefono del medico:</translation>
    </message>
    <message>
        <source>Library Name:</source>
        <translation>Biblioteca:</translation>
    </message>
    <message>
        <source>Library Card Number:</source>
        <translation>Numero della tessera della biblioteca:</translation>
    </message>
    <message>
        <source>Company (airline, hotel, rental agency):</source>
        <translation>Azienda (compagnia aerea, hotel, autonoleggio):</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>Telefono:</translation>
    </message>
    <message>
        <source>Expires on:</source>
        <translation>Scade il:</translation>
    </message>
    <message>
        <source>State Code:</source>
        <translation>Codice Stato:</translation>
    </message>
    <message>
        <source>Passport No:</source>
        <translation>N. passaporto:</translation>
    </message>
    <message>
        <source>Surname:</source>
        <translation>Cognome:</translation>
    </message>
    <message>
        <source>Given Names:</source>
        <translation>Nomi:</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Sesso:</translation>
    </message>
    <message>
        <source>Birth Date:</source>
        <translation>Data di nascita:</translation>
    </message>
    <message>
        <source>Place of Birth:</source>
        <translation>Luogo di nascita:</translation>
    </message>
    <message>
        <source>Nationality:</source>
        <translation>Cittadinanza:</translation>
    </message>
    <message>
        <source>Date of issue:</source>
        <translation>Data di rilascio:</translation>
    </message>
    <message>
        <source>Date of expiration:</source>
        <translation>Data di scadenza:</translation>
    </message>
    <message>
        <source>Authority:</source>
        <translation>Autorità:</translation>
    </message>
    <message>
        <source>System:</source>
        <translation>Sistema:</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Access info (phone number or URL):</source>
        <translation>Informazioni di accesso (telefono o URL):</translation>
    </message>
    <message>
        <source>Drug Name:</source>
        <translation>Farmaco:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Dose:</translation>
    </message>
    <message>
        <source>When To Take:</source>
        <translation>Quando prenderlo:</translation>
    </message>
    <message>
        <source>Brand:</source>
        <translation>Marca:</translation>
    </message>
    <message>
        <source>Purchase Date:</source>
        <translation>Data di acquisto:</translation>
    </message>
    <message>
        <source>Pharmacy:</source>
        <translation>Farmacia:</translation>
    </message>
    <message>
        <source>Doctor&apos;s Phone No:</source>
        <translation>Telefono del medico:</translation>
    </message>
    <message>
        <source>Product:</source>
        <translation>Prodotto:</translation>
    </message>
    <message>
        <source>Serial No:</source>
        <translation>N. di serie:</translation>
    </message>
    <message>
        <source>Model No:</source>
        <translation>N. modello:</translation>
    </message>
    <message>
        <source>Purchase Location:</source>
        <translation>Luogo d&apos;acquisto:</translation>
    </message>
    <message>
        <source>SSN:</source>
        <translation>N. previdenza sociale:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versione:</translation>
    </message>
    <message>
        <source>Manifacturer:</source>
        <translation>Produttore:</translation>
    </message>
    <message>
        <source>Purchased From:</source>
        <translation>Acquistato da:</translation>
    </message>
    <message>
        <source>Access No:</source>
        <translation>N. di accesso:</translation>
    </message>
    <message>
        <source>Play:</source>
        <translation>Ascolta:</translation>
    </message>
    <message>
        <source>Next:</source>
        <translation>Successivo:</translation>
    </message>
    <message>
        <source>Prev:</source>
        <translation>Precedente:</translation>
    </message>
    <message>
        <source>Record:</source>
        <translation>Registra:</translation>
    </message>
    <message>
        <source>FFwd:</source>
        <translation>Avanti veloce:</translation>
    </message>
    <message>
        <source>Help:</source>
        <translation>Aiuto:</translation>
    </message>
    <message>
        <source>Del:</source>
        <translation>Elimina:</translation>
    </message>
    <message>
        <source>Save:</source>
        <translation>Salva:</translation>
    </message>
    <message>
        <source>Rewind:</source>
        <translation>Riavvolgi:</translation>
    </message>
    <message>
        <source>Voter number:</source>
        <translation>Numero elettore:</translation>
    </message>
    <message>
        <source>Wand:</source>
        <translation>Quartiere:</translation>
    </message>
    <message>
        <source>Precinct:</source>
        <translation>Sezione:</translation>
    </message>
    <message>
        <source>Issue date:</source>
        <translation>Data di rilascio:</translation>
    </message>
    <message>
        <source>Voting location:</source>
        <translation>Seggio elettorale:</translation>
    </message>
    <message>
        <source>Congress:</source>
        <translation>Congresso:</translation>
    </message>
    <message>
        <source>State Senate:</source>
        <translation>Senato statale:</translation>
    </message>
    <message>
        <source>State Representative:</source>
        <translation>Rappresentante statale:</translation>
    </message>
    <message>
        <source>Site Name:</source>
        <translation>Nome del sito:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Bank Account</source>
        <translation>Conto bancario</translation>
    </message>
    <message>
        <source>Birthday Card</source>
        <translation>Biglietto d&apos;auguri</translation>
    </message>
    <message>
        <source>Calling Card</source>
        <translation>Scheda telefonica</translation>
    </message>
    <message>
        <source>Car Info</source>
        <translation>Veicolo</translation>
    </message>
    <message>
        <source>Clothes Size</source>
        <translation>Taglie di abbigliamento</translation>
    </message>
    <message>
        <source>Combination Lock</source>
        <translation>Lucchetto a combinazione</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contatto</translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation>Carta di credito</translation>
    </message>
    <message>
        <source>Driver&apos;s License</source>
        <translation>Patente di guida</translation>
    </message>
    <message>
        <source>Driver License</source>
        <translation>Patente di guida</translation>
    </message>
    <message>
        <source>Emergensy Numbes</source>
        <translation>Numeri di emergenza</translation>
    </message>
    <message>
        <source>Emergency Numbers</source>
        <translation>Numeri di emergenza</translation>
    </message>
    <message>
        <source>Free form</source>
        <translation>Testo libero</translation>
    </message>
    <message>
        <source>Free Form</source>
        <translation>Testo libero</translation>
    </message>
    <message>
        <source>General purpose</source>
        <translation>Uso generico</translation>
    </message>
    <message>
        <source>General Purpose</source>
        <translation>Uso generico</translation>
    </message>
    <message>
        <source>Health numbers</source>
        <translation>Numeri sanitari</translation>
    </message>
    <message>
        <source>Health Number</source>
        <translation>Numero sanitario</translation>
    </message>
    <message>
        <source>ID Card</source>
        <translation>Carta d&apos;identità</translation>
    </message>
    <message>
        <source>Insurance Policy</source>
        <translation>Polizza assicurativa</translation>
    </message>
    <message>
        <source>Lens prescription</source>
        <translation>Prescrizione lenti</translation>
    </message>
    <message>
        <source>Lens Prescription</source>
        <translation>Prescrizione lenti</translation>
    </message>
    <message>
        <source>Library card</source>
        <translation>Tessera della biblioteca</translation>
    </message>
    <message>
        <source>Library Card</source>
        <translation>Tessera della biblioteca</translation>
    </message>
    <message>
        <source>Membership info</source>
        <translation>Tessera associativa</translation>
    </message>
    <message>
        <source>Membership Info</source>
        <translation>Tessera associativa</translation>
    </message>
    <message>
        <source>Passport info</source>
        <translation>Passaporto</translation>
    </message>
    <message>
        <source>Passport Info</source>
        <translation>Passaporto</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Prescription</source>
        <translation>Ricetta medica</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Social Security Number</source>
        <translation>Numero di previdenza sociale</translation>
    </message>
    <message>
        <source>Software Serial Number</source>
        <translation>Numero di serie software</translation>
    </message>
    <message>
        <source>Voice mail info</source>
        <translation>Segreteria telefonica</translation>
    </message>
    <message>
        <source>Voice Mail Info</source>
        <translation>Segreteria telefonica</translation>
    </message>
    <message>
        <source>Voter card</source>
        <translation>Tessera elettorale</translation>
    </message>
    <message>
        <source>Card Voter Card</source>
        <translation>Tessera elettorale</translation>
    </message>
    <message>
        <source>Web Site</source>
        <translation>Sito web</translation>
    </message>
</context>
<context>
    <name>CardKind</name>
    <message>
        <source>Bank Account</source>
        <translation>Conto bancario</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Compleanno</translation>
    </message>
    <message>
        <source>Calling Card</source>
        <translation>Scheda telefonica</translation>
    </message>
    <message>
        <source>Car Info</source>
        <translation>Veicolo</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Clothes Sizes</source>
        <translation>Taglie di abbigliamento</translation>
    </message>
    <message>
        <source>Combination Lock</source>
        <translation>Lucchetto a combinazione</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contatto</translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation>Carta di credito</translation>
    </message>
    <message>
        <source>Driver&apos;s License</source>
        <translation>Patente di guida</translation>
    </message>
    <message>
        <source>Emergency Numbers</source>
        <translation>Numeri di emergenza</translation>
    </message>
    <message>
        <source>Free Form</source>
        <translation>Testo libero</translation>
    </message>
    <message>
        <source>General Purpose</source>
        <translation>Uso generico</translation>
    </message>
    <message>
        <source>Health Numbers</source>
        <translation>Numeri sanitari</translation>
    </message>
    <message>
        <source>ID Card</source>
        <translation>Carta d&apos;identità</translation>
    </message>
    <message>
        <source>Insurance Policy</source>
        <translation>Polizza assicurativa</translation>
    </message>
    <message>
        <source>Lens Prescription</source>
        <translation>Prescrizione lenti</translation>
    </message>
    <message>
        <source>Library Card</source>
        <translation>Tessera della biblioteca</translation>
    </message>
    <message>
        <source>Membership Info</source>
        <translation>Tessera associativa</translation>
    </message>
    <message>
        <source>Passport Info</source>
        <translation>Passaporto</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Prescription</source>
        <translation>Ricetta medica</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Social Security Number</source>
        <translation>Numero di previdenza sociale</translation>
    </message>
    <message>
        <source>Software Serial Number</source>
        <translation>Numero di serie software</translation>
    </message>
    <message>
        <source>Voice Mail Info</source>
        <translation>Segreteria telefonica</translation>
    </message>
    <message>
        <source>Voter Card</source>
        <translation>Tessera elettorale</translation>
    </message>
    <message>
        <source>Web Site</source>
        <translation>Sito web</translation>
    </message>
</context>
<context>
    <name>ClipboardTexts</name>
    <message>
        <source>Copy %1</source>
        <translation>Copia %1</translation>
    </message>
    <message>
        <source>%1 copied to the clipboard, cleared in %2 s</source>
        <translation>%1 copiato negli appunti, cancellato tra %2 s</translation>
    </message>
    <message>
        <source>Clipboard cleared</source>
        <translation>Appunti cancellati</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Crea un nuovo documento
Nuovo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Apri un documento esistente
Apri</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Stampa...</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Stampa il documento attivo
Stampa</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Impos&amp;tazioni di stampa...</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Cambia la stampante e le opzioni di stampa
Impostazioni di stampa</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importa...</translation>
    </message>
    <message>
        <source>Add the passwords exported by another password manager
Import</source>
        <translation>Aggiungi le password esportate da un altro gestore di password
Importa</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Esporta...</translation>
    </message>
    <message>
        <source>Write the cards in another password manager&apos;s format
Export</source>
        <translation>Scrivi le schede nel formato di un altro gestore di password
Esporta</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Es&amp;ci</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Esci dall&apos;applicazione; chiede di salvare i documenti
Esci</translation>
    </message>
    <message>
        <source>&amp;Export </source>
        <translation>&amp;Esporta </translation>
    </message>
    <message>
        <source>Export Contents to Text File</source>
        <translation>Esporta il contenuto in un file di testo</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>&amp;Blocca</translation>
    </message>
    <message>
        <source>Lock Wallet
Lock</source>
        <translation>Blocca il portafoglio
Blocca</translation>
    </message>
    <message>
        <source>&amp;Options ...</source>
        <translation>&amp;Opzioni...</translation>
    </message>
    <message>
        <source>Change Options</source>
        <translation>Modifica le opzioni</translation>
    </message>
    <message>
        <source>&amp;Password ...</source>
        <translation>&amp;Password...</translation>
    </message>
    <message>
        <source>&amp;Health Report...</source>
        <translation>&amp;Rapporto sullo stato...</translation>
    </message>
    <message>
        <source>Find weak, reused and breached passwords and cards that expire
Health Report</source>
        <translation>Trova password deboli, riutilizzate e violate e schede in scadenza
Rapporto sullo stato</translation>
    </message>
    <message>
        <source>Copy One-Time C&amp;ode</source>
        <translation>Copia &amp;codice monouso</translation>
    </message>
    <message>
        <source>Copy the card&apos;s one-time code
Copy One-Time Code</source>
        <translation>Copia il codice monouso della scheda
Copia codice monouso</translation>
    </message>
    <message>
        <source>&amp;Security...</source>
        <translation>&amp;Sicurezza...</translation>
    </message>
    <message>
        <source>Choose how the wallet file is encrypted
Security</source>
        <translation>Scegli come viene cifrato il file del portafoglio
Sicurezza</translation>
    </message>
    <message>
        <source>&amp;Delete Category</source>
        <translation>Elimina ca&amp;tegoria</translation>
    </message>
    <message>
        <source>Delete C&amp;ard</source>
        <translation>Elimina sc&amp;heda</translation>
    </message>
    <message>
        <source>Edit Ca&amp;tegory</source>
        <translation>Modifica cate&amp;goria</translation>
    </message>
    <message>
        <source>&amp;Edit Card</source>
        <translation>&amp;Modifica scheda</translation>
    </message>
    <message>
        <source>New Cate&amp;gory</source>
        <translation>Nuova catego&amp;ria</translation>
    </message>
    <message>
        <source>Create New Category
New Category</source>
        <translation>Crea una nuova categoria
Nuova categoria</translation>
    </message>
    <message>
        <source>&amp;New Card</source>
        <translation>&amp;Nuova scheda</translation>
    </message>
    <message>
        <source>Create New Card\New Card</source>
        <translation>Crea una nuova scheda\Nuova scheda</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete Category/Card
Delete</source>
        <translation>Elimina categoria o scheda
Elimina</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Edit the selected card or category
Edit</source>
        <translation>Modifica la scheda o la categoria selezionata
Modifica</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>Tr&amp;ova</translation>
    </message>
    <message>
        <source>Find
Find</source>
        <translation>Trova
Trova</translation>
    </message>
    <message>
        <source>Find P&amp;rev ...</source>
        <translation>Trova &amp;precedente...</translation>
    </message>
    <message>
        <source>Find Prev
Prev</source>
        <translation>Trova precedente
Precedente</translation>
    </message>
    <message>
        <source>Find Ne&amp;xt ...</source>
        <translation>Trova &amp;successivo...</translation>
    </message>
    <message>
        <source>Find Next
Next</source>
        <translation>Trova successivo
Successivo</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>Ricerca &amp;istantanea</translation>
    </message>
    <message>
        <source>Find cards as you type
Search</source>
        <translation>Trova le schede mentre scrivi
Cerca</translation>
    </message>
    <message>
        <source>Copy Se&amp;cret</source>
        <translation>Copia s&amp;egreto</translation>
    </message>
    <message>
        <source>Copy the card&apos;s password or PIN to the clipboard
Copy Secret</source>
        <translation>Copia negli appunti la password o il PIN della scheda
Copia segreto</translation>
    </message>
    <message>
        <source>Copy &amp;User Name</source>
        <translation>Copia nome &amp;utente</translation>
    </message>
    <message>
        <source>Copy the card&apos;s user name or number to the clipboard
Copy User Name</source>
        <translation>Copia negli appunti il nome utente o il numero della scheda
Copia nome utente</translation>
    </message>
    <message>
        <source>Open UR&amp;L</source>
        <translation>Apri UR&amp;L</translation>
    </message>
    <message>
        <source>Open the card&apos;s web or mail address
Open URL</source>
        <translation>Apri l&apos;indirizzo web o e-mail della scheda
Apri URL</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Taglia la selezione e mettila negli appunti
Taglia</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Copia la selezione e mettila negli appunti
Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Inserisci il contenuto degli appunti
Incolla</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Argomenti della guida</translation>
    </message>
    <message>
        <source>List Help topics
Help Topics</source>
        <translation>Elenca gli argomenti della guida
Argomenti della guida</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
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
        <translation>Annulla</translation>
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
        <translation>Inserisci la password</translation>
    </message>
    <message>
        <source>Strong format (recommended): the whole wallet encrypted
Unchecked: the classic format the Windows program reads</source>
        <translation>Formato robusto (consigliato): l&apos;intero portafoglio cifrato
Non selezionato: il formato classico che legge il programma Windows</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Keep the desktop&apos;s passwords (Secret Service)</source>
        <translation>Custodisci le password del desktop (Secret Service)</translation>
    </message>
    <message>
        <source>Create category</source>
        <translation>Crea categoria</translation>
    </message>
    <message>
        <source>Edit category</source>
        <translation>Modifica categoria</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Last Opened File Does not Exist !</source>
        <translation>L&apos;ultimo file aperto non esiste!</translation>
    </message>
    <message>
        <source>Keldra files (*.wal)|*.wal|</source>
        <translation>File di Keldra (*.wal)|*.wal|</translation>
    </message>
</context>
<context>
    <name>EditorTexts</name>
    <message>
        <source>Create New Card</source>
        <translation>Crea nuova scheda</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Modifica %1</translation>
    </message>
    <message>
        <source>Select Card</source>
        <translation>Scegli scheda</translation>
    </message>
    <message>
        <source>Graphic files|*.bmp;*.jpg;*.gif|All files(*.*)|*.*||</source>
        <translation>File di immagine|*.bmp;*.jpg;*.gif|Tutti i file (*.*)|*.*||</translation>
    </message>
    <message>
        <source>Wave files (*.wav)|*.wav|</source>
        <translation>File audio (*.wav)|*.wav|</translation>
    </message>
</context>
<context>
    <name>FileFilters</name>
    <message>
        <source>Text Files (*.txt)|*.txt|</source>
        <translation>File di testo (*.txt)|*.txt|</translation>
    </message>
</context>
<context>
    <name>HealthReport</name>
    <message>
        <source>in the breach list</source>
        <translation>nell&apos;elenco delle violazioni</translation>
    </message>
    <message>
        <source>by the range service</source>
        <translation>dal servizio di ricerca</translation>
    </message>
    <message>
        <source>Licence Expires On</source>
        <translation>Scadenza patente</translation>
    </message>
    <message>
        <source>Insurance Expires On</source>
        <translation>Scadenza assicurazione</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Scade</translation>
    </message>
    <message>
        <source>Expiration Date</source>
        <translation>Data di scadenza</translation>
    </message>
    <message>
        <source>Expires On</source>
        <translation>Scade il</translation>
    </message>
    <message>
        <source>Date Of Expiry</source>
        <translation>Data di scadenza</translation>
    </message>
    <message>
        <source>strength %1 of 4: %2</source>
        <translation>robustezza %1 su 4: %2</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: %3</source>
        <translation>%1 «%2»: %3</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: expired on %3</source>
        <translation>%1 «%2»: scaduta il %3</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: expires today, %3</source>
        <translation>%1 «%2»: scade oggi, %3</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: expires in 1 day, on %3</source>
        <translation>%1 «%2»: scade tra 1 giorno, il %3</translation>
    </message>
    <message numerus="yes">
        <source>%1 &quot;%2&quot;: expires in %n days, on %3</source>
        <translation>
            <numerusform>%1 «%2»: scade tra %n giorno, il %3</numerusform>
            <numerusform>%1 «%2»: scade tra %n giorni, il %3</numerusform>
        </translation>
    </message>
    <message>
        <source>seen 1 time %1</source>
        <translation>vista 1 volta %1</translation>
    </message>
    <message numerus="yes">
        <source>seen %n times %1</source>
        <translation>
            <numerusform>vista %n volta %1</numerusform>
            <numerusform>vista %n volte %1</numerusform>
        </translation>
    </message>
    <message>
        <source>seen %1 times %2</source>
        <translation>vista %1 volte %2</translation>
    </message>
    <message>
        <source>the same password as 1 other card: %1</source>
        <translation>la stessa password di un&apos;altra scheda: %1</translation>
    </message>
    <message numerus="yes">
        <source>the same password as %n other cards: %1 and %2 more</source>
        <translation>
            <numerusform>la stessa password di %n altra scheda: %1 e altre %2</numerusform>
            <numerusform>la stessa password di altre %n schede: %1 e altre %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the same password as %n other cards: %1</source>
        <translation>
            <numerusform>la stessa password di %n altra scheda: %1</numerusform>
            <numerusform>la stessa password di altre %n schede: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Common words and passwords are easy to guess.</source>
        <translation>Le parole e le password comuni sono facili da indovinare.</translation>
    </message>
    <message>
        <source>Common words are easy to guess, also with &quot;@&quot; for &quot;a&quot; or &quot;0&quot; for &quot;o&quot;.</source>
        <translation>Le parole comuni sono facili da indovinare, anche con «@» al posto di «a» o «0» al posto di «o».</translation>
    </message>
    <message>
        <source>It holds the card&apos;s own name or user name.</source>
        <translation>Contiene il nome della scheda o il nome utente.</translation>
    </message>
    <message>
        <source>It holds the card&apos;s own name or user name, with letters swapped for look-alikes.</source>
        <translation>Contiene il nome della scheda o il nome utente, con lettere sostituite da caratteri simili.</translation>
    </message>
    <message>
        <source>Repeats like &quot;aaa&quot; or &quot;abcabc&quot; are easy to guess.</source>
        <translation>Ripetizioni come «aaa» o «abcabc» sono facili da indovinare.</translation>
    </message>
    <message>
        <source>Sequences like &quot;abc&quot; or &quot;6543&quot; are easy to guess.</source>
        <translation>Sequenze come «abc» o «6543» sono facili da indovinare.</translation>
    </message>
    <message>
        <source>Rows and patterns of keys on the keyboard are easy to guess.</source>
        <translation>Righe e motivi di tasti sulla tastiera sono facili da indovinare.</translation>
    </message>
    <message>
        <source>Dates are easy to guess.</source>
        <translation>Le date sono facili da indovinare.</translation>
    </message>
    <message>
        <source>Years are easy to guess.</source>
        <translation>Gli anni sono facili da indovinare.</translation>
    </message>
    <message>
        <source>It is too short: add a few uncommon words.</source>
        <translation>È troppo corta: aggiungi qualche parola poco comune.</translation>
    </message>
    <message>
        <source>the year %1 is out of range</source>
        <translation>l&apos;anno %1 è fuori intervallo</translation>
    </message>
    <message>
        <source>there is no month %1</source>
        <translation>il mese %1 non esiste</translation>
    </message>
    <message>
        <source>the month has no day %1</source>
        <translation>il mese non ha il giorno %1</translation>
    </message>
    <message>
        <source>not a date this can read</source>
        <translation>non è una data leggibile</translation>
    </message>
    <message>
        <source>the number could be a day or a year</source>
        <translation>il numero potrebbe essere un giorno o un anno</translation>
    </message>
    <message>
        <source>the day and the month could be either way</source>
        <translation>giorno e mese potrebbero essere invertiti</translation>
    </message>
    <message>
        <source>a year alone is not a date</source>
        <translation>un anno da solo non è una data</translation>
    </message>
</context>
<context>
    <name>HealthReportModel</name>
    <message>
        <source>Weak passwords</source>
        <translation>Password deboli</translation>
    </message>
    <message>
        <source>Reused passwords</source>
        <translation>Password riutilizzate</translation>
    </message>
    <message>
        <source>Breached passwords</source>
        <translation>Password violate</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Scadute</translation>
    </message>
    <message>
        <source>Expiring soon</source>
        <translation>In scadenza</translation>
    </message>
    <message>
        <source>Dates that cannot be read</source>
        <translation>Date illeggibili</translation>
    </message>
</context>
<context>
    <name>HealthTexts</name>
    <message>
        <source>Health Report</source>
        <translation>Rapporto sullo stato</translation>
    </message>
    <message>
        <source>Expiring within (days):</source>
        <translation>In scadenza entro (giorni):</translation>
    </message>
    <message>
        <source>Breach list file:</source>
        <translation>File dell&apos;elenco delle violazioni:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>Choose a breach list (SHA-1 hashes, sorted)</source>
        <translation>Scegli un elenco di violazioni (hash SHA-1, ordinati)</translation>
    </message>
    <message>
        <source>Look up passwords online (off unless you turn it on)</source>
        <translation>Cerca le password online (disattivato finché non lo attivi)</translation>
    </message>
    <message>
        <source>Only the first 5 characters of each password&apos;s SHA-1 hash leave this computer;
the service answers with every hash that starts with them, and the match is made here.</source>
        <translation>Solo i primi 5 caratteri dell&apos;hash SHA-1 di ogni password lasciano questo computer;
il servizio risponde con tutti gli hash che iniziano così, e il confronto avviene qui.</translation>
    </message>
    <message>
        <source>Range service address:</source>
        <translation>Indirizzo del servizio di ricerca:</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Controlla</translation>
    </message>
    <message>
        <source>Go to Card</source>
        <translation>Vai alla scheda</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Scheda</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
</context>
<context>
    <name>ImportExportTexts</name>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Exports of other password managers (*.xml *.csv *.json);;All files (*)</source>
        <translation>Esportazioni di altri gestori di password (*.xml *.csv *.json);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Keldra cannot tell which format this file is in:
&quot;%1&quot;
%2</source>
        <translation>Keldra non riesce a capire in che formato è questo file:
«%1»
%2</translation>
    </message>
    <message>
        <source>This file could be in more than one format:
&quot;%1&quot;
%2</source>
        <translation>Questo file potrebbe essere in più di un formato:
«%1»
%2</translation>
    </message>
    <message>
        <source>Which one is it?</source>
        <translation>Quale è?</translation>
    </message>
</context>
<context>
    <name>ImportSummary</name>
    <message>
        <source>Imported from %1 into %2:</source>
        <translation>Importato da %1 in %2:</translation>
    </message>
    <message>
        <source>  categories: %1</source>
        <translation>  categorie: %1</translation>
    </message>
    <message>
        <source>  cards: %1</source>
        <translation>  schede: %1</translation>
    </message>
    <message>
        <source>  cards: %1 (%2)</source>
        <translation>  schede: %1 (%2)</translation>
    </message>
    <message>
        <source>  values moved into notes: %1</source>
        <translation>  valori spostati nelle note: %1</translation>
    </message>
    <message>
        <source>  too large to be sealed, in &quot;%1&quot; (not encrypted): %2</source>
        <translation>  troppo grandi per essere sigillate, in «%1» (non cifrate): %2</translation>
    </message>
    <message>
        <source>  skipped: %1</source>
        <translation>  saltate: %1</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>S&amp;trumenti</translation>
    </message>
    <message>
        <source>&amp;Wallet</source>
        <translation>&amp;Portafoglio</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Card name can not be empty string</source>
        <translation>Il nome della scheda non può essere vuoto</translation>
    </message>
    <message>
        <source>This wallet is kept in the classic format, the one the Windows program reads: it seals each card of an encrypted category in 4096 bytes at most and leaves the rest of the file readable.
Convert it to the strong format before the import? The whole wallet is then encrypted and takes every entry whole; the Windows program cannot open it.
Yes: convert, then import. No: import into the classic wallet. Cancel: import nothing.</source>
        <translation>Questo portafoglio è nel formato classico, quello che legge il programma Windows: sigilla ogni scheda di una categoria cifrata in al massimo 4096 byte e lascia leggibile il resto del file.
Convertirlo nel formato robusto prima dell&apos;importazione? L&apos;intero portafoglio viene allora cifrato e accetta ogni voce per intero; il programma Windows non potrà aprirlo.
Sì: converti, poi importa. No: importa nel portafoglio classico. Annulla: non importare nulla.</translation>
    </message>
    <message>
        <source>Cant save the category</source>
        <translation>Impossibile salvare la categoria</translation>
    </message>
    <message>
        <source>Nothing was imported: the wallet is as it was.</source>
        <translation>Non è stato importato nulla: il portafoglio è com&apos;era.</translation>
    </message>
    <message>
        <source>This wallet was saved by a newer version of Keldra and cannot be opened here.
Please get the latest version from https://keldra.org/download</source>
        <translation>Questo portafoglio è stato salvato da una versione più recente di Keldra e non può essere aperto qui.
Scarica l&apos;ultima versione da https://keldra.org/download</translation>
    </message>
    <message>
        <source>Please input wallet password in order to upgrade wallet file to last version!</source>
        <translation>Inserisci la password del portafoglio per aggiornare il file all&apos;ultima versione!</translation>
    </message>
    <message>
        <source>Cannot open file!</source>
        <translation>Impossibile aprire il file!</translation>
    </message>
    <message>
        <source>Cannot create file!</source>
        <translation>Impossibile creare il file!</translation>
    </message>
    <message>
        <source>Invalid file format!</source>
        <translation>Formato di file non valido!</translation>
    </message>
    <message>
        <source>Can not open read-only files</source>
        <translation>Impossibile aprire file di sola lettura</translation>
    </message>
    <message>
        <source>Load unsupported version of CNode!</source>
        <translation>Caricamento di una versione non supportata di CNode!</translation>
    </message>
    <message>
        <source>The wallet file is damaged or was changed!</source>
        <translation>Il file del portafoglio è danneggiato o è stato modificato!</translation>
    </message>
    <message>
        <source>An error occured while reading from file!</source>
        <translation>Si è verificato un errore durante la lettura del file!</translation>
    </message>
    <message>
        <source>The wallet file was replaced or changed by another program, and the two could not be merged.
Nothing was written to it: the change was not saved.</source>
        <translation>Il file del portafoglio è stato sostituito o modificato da un altro programma e i due non si sono potuti unire.
Non vi è stato scritto nulla: la modifica non è stata salvata.</translation>
    </message>
    <message>
        <source>The wallet file was removed by another program.
The wallet was written to it anew.</source>
        <translation>Il file del portafoglio è stato rimosso da un altro programma.
Il portafoglio vi è stato scritto di nuovo.</translation>
    </message>
    <message>
        <source>The other copy of this wallet has another password.
Enter it to merge its encrypted categories.</source>
        <translation>L&apos;altra copia di questo portafoglio ha un&apos;altra password.
Inseriscila per unire le sue categorie cifrate.</translation>
    </message>
    <message>
        <source>An error occured while initializing passwords!</source>
        <translation>Si è verificato un errore durante l&apos;inizializzazione delle password!</translation>
    </message>
    <message>
        <source>Password is incorrect!</source>
        <translation>La password non è corretta!</translation>
    </message>
    <message>
        <source>Wallet is blocked!</source>
        <translation>Il portafoglio è bloccato per troppi tentativi!</translation>
    </message>
    <message>
        <source>Wallet is locked!</source>
        <translation>Il portafoglio è bloccato!</translation>
    </message>
    <message>
        <source>Passwords entered do not match!</source>
        <translation>Le password inserite non coincidono!</translation>
    </message>
    <message>
        <source>An error has occured while attempting to set password!</source>
        <translation>Si è verificato un errore durante l&apos;impostazione della password!</translation>
    </message>
    <message>
        <source>New password and retyped password are not the same!</source>
        <translation>La nuova password e quella ripetuta non sono uguali!</translation>
    </message>
    <message>
        <source>An error occurred while changing password!</source>
        <translation>Si è verificato un errore durante il cambio della password!</translation>
    </message>
    <message>
        <source>Unable to change password
internal error!</source>
        <translation>Impossibile cambiare la password
errore interno!</translation>
    </message>
    <message>
        <source>Unable to change password
Old password is wrong!</source>
        <translation>Impossibile cambiare la password
La password attuale è errata!</translation>
    </message>
    <message>
        <source>Lock failed. Exiting ...</source>
        <translation>Blocco non riuscito. Uscita in corso...</translation>
    </message>
    <message>
        <source>Decrypt data before exporting?</source>
        <translation>Decifrare i dati prima dell&apos;esportazione?</translation>
    </message>
    <message>
        <source>Unable to decrypt data</source>
        <translation>Impossibile decifrare i dati</translation>
    </message>
    <message>
        <source>Export is done!</source>
        <translation>Esportazione completata!</translation>
    </message>
    <message>
        <source>No matches found!</source>
        <translation>Nessuna corrispondenza trovata!</translation>
    </message>
    <message>
        <source>Application is not installed properly!</source>
        <translation>L&apos;applicazione non è installata correttamente!</translation>
    </message>
    <message>
        <source>Cannot read Wallet Images</source>
        <translation>Impossibile leggere le immagini del portafoglio</translation>
    </message>
    <message>
        <source>Clipboard operation fail!</source>
        <translation>Operazione sugli appunti non riuscita!</translation>
    </message>
    <message>
        <source>New password is same as old password!</source>
        <translation>La nuova password è uguale a quella attuale!</translation>
    </message>
    <message>
        <source>New password and confirm password don&apos;t match!</source>
        <translation>La nuova password e la conferma non coincidono!</translation>
    </message>
    <message>
        <source>Field cannot be empty</source>
        <translation>Il campo non può essere vuoto</translation>
    </message>
    <message>
        <source>Field cannot be 0</source>
        <translation>Il campo non può essere 0</translation>
    </message>
    <message>
        <source>Category name can not be empty string</source>
        <translation>Il nome della categoria non può essere vuoto</translation>
    </message>
    <message>
        <source>File Exist. Overwrite?</source>
        <translation>Il file esiste. Sovrascriverlo?</translation>
    </message>
    <message>
        <source>Cant save the card</source>
        <translation>Impossibile salvare la scheda</translation>
    </message>
    <message>
        <source>The card &quot;%1&quot; was removed while its editor was open.
Keep what you entered as a new card?</source>
        <translation>La scheda «%1» è stata rimossa mentre il suo editor era aperto.
Conservare ciò che hai inserito come nuova scheda?</translation>
    </message>
    <message>
        <source>What you had open over the wallet waits for its password and would be lost.
Close anyway?</source>
        <translation>Ciò che avevi aperto sul portafoglio attende la sua password e andrebbe perso.
Chiudere comunque?</translation>
    </message>
    <message>
        <source>Failed to launch help.</source>
        <translation>Impossibile avviare la guida.</translation>
    </message>
    <message>
        <source>Warning!
Cannot update card in storage!</source>
        <translation>Attenzione!
Impossibile aggiornare la scheda nell&apos;archivio!</translation>
    </message>
    <message>
        <source>The category was removed while its dialog was open.</source>
        <translation>La categoria è stata rimossa mentre la sua finestra era aperta.</translation>
    </message>
    <message>
        <source>Warning!
Cannot update category in storage!</source>
        <translation>Attenzione!
Impossibile aggiornare la categoria nell&apos;archivio!</translation>
    </message>
    <message>
        <source>Delete category &apos;%1&apos;. Are you sure?</source>
        <translation>Eliminare la categoria «%1». Sei sicuro?</translation>
    </message>
    <message>
        <source>Warning!
Cannot delete category in storage</source>
        <translation>Attenzione!
Impossibile eliminare la categoria dall&apos;archivio</translation>
    </message>
    <message>
        <source>Delete &apos;%1&apos;.
 Are you sure?</source>
        <translation>Eliminare «%1».
 Sei sicuro?</translation>
    </message>
    <message>
        <source>Warning!
Cannot delete card in storage</source>
        <translation>Attenzione!
Impossibile eliminare la scheda dall&apos;archivio</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n cards to &quot;%1&quot;.</source>
        <translation>
            <numerusform>%n scheda esportata in «%1».</numerusform>
            <numerusform>%n schede esportate in «%1».</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sealed cards were left out: they need the wallet&apos;s password.</source>
        <translation>
            <numerusform>%n scheda sigillata è stata esclusa: richiede la password del portafoglio.</numerusform>
            <numerusform>%n schede sigillate sono state escluse: richiedono la password del portafoglio.</numerusform>
        </translation>
    </message>
    <message>
        <source>The exported file is not encrypted: anyone who can read it can read every password in it. Continue?</source>
        <translation>Il file esportato non è cifrato: chiunque possa leggerlo può leggere ogni password che contiene. Continuare?</translation>
    </message>
    <message>
        <source>There are not cards in current category!</source>
        <translation>Non ci sono schede nella categoria attuale!</translation>
    </message>
    <message>
        <source>Printer would not initalize</source>
        <translation>Impossibile inizializzare la stampante</translation>
    </message>
    <message>
        <source>Could not start page</source>
        <translation>Impossibile iniziare la pagina</translation>
    </message>
    <message>
        <source>The printable area of the page is smaller than one card</source>
        <translation>L&apos;area stampabile della pagina è più piccola di una scheda</translation>
    </message>
    <message>
        <source>Another program, %1, already keeps the desktop&apos;s passwords (Secret Service). Keldra leaves them to it and goes on without them.</source>
        <translation>Un altro programma, %1, custodisce già le password del desktop (Secret Service). Keldra le lascia a lui e prosegue senza.</translation>
    </message>
    <message>
        <source>Another program already keeps the desktop&apos;s passwords (Secret Service). Keldra leaves them to it and goes on without them.</source>
        <translation>Un altro programma custodisce già le password del desktop (Secret Service). Keldra le lascia a lui e prosegue senza.</translation>
    </message>
    <message>
        <source>Keldra cannot reach the desktop&apos;s session bus, so it cannot keep the desktop&apos;s passwords (Secret Service).</source>
        <translation>Keldra non riesce a raggiungere il bus di sessione del desktop, quindi non può custodire le password del desktop (Secret Service).</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>processo %1</translation>
    </message>
    <message>
        <source>%1 (process %2)</source>
        <translation>%1 (processo %2)</translation>
    </message>
    <message>
        <source>In the classic format anyone who has the file can read the names, the notes, the tree and every card outside sealed categories, and the sealed cards are kept with a 40-bit key.
Write the wallet in the classic format?</source>
        <translation>Nel formato classico chiunque abbia il file può leggere i nomi, le note, l&apos;albero e ogni scheda fuori dalle categorie sigillate, e le schede sigillate sono protette da una chiave a 40 bit.
Scrivere il portafoglio nel formato classico?</translation>
    </message>
    <message>
        <source>Error while decrypting cards!</source>
        <translation>Errore durante la decifratura delle schede!</translation>
    </message>
    <message>
        <source>Can&apos;t update item in storage!</source>
        <translation>Impossibile aggiornare l&apos;elemento nell&apos;archivio!</translation>
    </message>
</context>
<context>
    <name>NodeMenus</name>
    <message>
        <source>New Card</source>
        <translation>Nuova scheda</translation>
    </message>
    <message>
        <source>New Category</source>
        <translation>Nuova categoria</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
</context>
<context>
    <name>Otp</name>
    <message>
        <source>The card has no one-time code (no otpauth:// line in its notes).</source>
        <translation>La scheda non ha un codice monouso (nessuna riga otpauth:// nelle note).</translation>
    </message>
    <message>
        <source>The one-time code could not be made.</source>
        <translation>Impossibile generare il codice monouso.</translation>
    </message>
    <message>
        <source>This is not a one-time code&apos;s URI: it must start with otpauth://totp/.</source>
        <translation>Non è l&apos;URI di un codice monouso: deve iniziare con otpauth://totp/.</translation>
    </message>
    <message>
        <source>Counter-based codes (otpauth://hotp/) are not supported, only time-based ones (otpauth://totp/).</source>
        <translation>I codici basati su contatore (otpauth://hotp/) non sono supportati, solo quelli a tempo (otpauth://totp/).</translation>
    </message>
    <message>
        <source>The URI names no time-based code: it must start with otpauth://totp/.</source>
        <translation>L&apos;URI non indica un codice a tempo: deve iniziare con otpauth://totp/.</translation>
    </message>
    <message>
        <source>The URI has no parameters: it needs at least secret=... after a &quot;?&quot;.</source>
        <translation>L&apos;URI non ha parametri: serve almeno secret=... dopo un «?».</translation>
    </message>
    <message>
        <source>The URI&apos;s label has a broken %-escape.</source>
        <translation>L&apos;etichetta dell&apos;URI contiene un escape % non valido.</translation>
    </message>
    <message>
        <source>The URI has no secret (secret=...).</source>
        <translation>L&apos;URI non ha un segreto (secret=...).</translation>
    </message>
    <message>
        <source>The secret is empty.</source>
        <translation>Il segreto è vuoto.</translation>
    </message>
</context>
<context>
    <name>PrintTexts</name>
    <message>
        <source>Print as &amp;list</source>
        <translation>Stampa come &amp;elenco</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Encrypted category: its cards are printed only after the wallet&apos;s password is given.</source>
        <translation>Categoria cifrata: le sue schede vengono stampate solo dopo aver inserito la password del portafoglio.</translation>
    </message>
</context>
<context>
    <name>SearchTexts</name>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Search in Hidden Fields</source>
        <translation>Cerca nei campi nascosti</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Maiuscole/minuscole</translation>
    </message>
    <message>
        <source>Search For:</source>
        <translation>Cerca:</translation>
    </message>
    <message>
        <source>Decrypt Categories</source>
        <translation>Decifra categorie</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>Risultati della ricerca</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Scheda</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
</context>
<context>
    <name>SecurityTexts</name>
    <message>
        <source>Security</source>
        <translation>Sicurezza</translation>
    </message>
    <message>
        <source>This wallet is kept in the classic format.</source>
        <translation>Questo portafoglio è nel formato classico.</translation>
    </message>
    <message>
        <source>This wallet is kept in the strong format.</source>
        <translation>Questo portafoglio è nel formato robusto.</translation>
    </message>
    <message>
        <source>Classic: the format of the Windows program</source>
        <translation>Classico: il formato del programma Windows</translation>
    </message>
    <message>
        <source>Only the cards of categories marked &quot;Encrypt&quot; are sealed, with a 40-bit key.
Names, notes, the tree and every other card can be read by anyone who has the file.</source>
        <translation>Vengono sigillate solo le schede delle categorie contrassegnate con «Cifra», con una chiave a 40 bit.
Nomi, note, albero e ogni altra scheda sono leggibili da chiunque abbia il file.</translation>
    </message>
    <message>
        <source>Strong: encrypt the whole wallet</source>
        <translation>Robusto: cifra l&apos;intero portafoglio</translation>
    </message>
    <message>
        <source>Everything in the file is encrypted and authenticated under the wallet&apos;s password.
The Windows program cannot open it.</source>
        <translation>Tutto il contenuto del file è cifrato e autenticato con la password del portafoglio.
Il programma Windows non può aprirlo.</translation>
    </message>
    <message>
        <source>Only the sealed categories of this wallet are encrypted, with a 40-bit key. The strong format encrypts the whole wallet.</source>
        <translation>Solo le categorie sigillate di questo portafoglio sono cifrate, con una chiave a 40 bit. Il formato robusto cifra l&apos;intero portafoglio.</translation>
    </message>
    <message>
        <source>This wallet has no password: anyone who has the file can read everything in it. The strong format encrypts the whole wallet under a password.</source>
        <translation>Questo portafoglio non ha password: chiunque abbia il file può leggerne tutto il contenuto. Il formato robusto cifra l&apos;intero portafoglio con una password.</translation>
    </message>
    <message>
        <source>Security...</source>
        <translation>Sicurezza...</translation>
    </message>
    <message>
        <source>Do not show this again</source>
        <translation>Non mostrare più</translation>
    </message>
    <message>
        <source>This wallet is locked</source>
        <translation>Questo portafoglio è bloccato</translation>
    </message>
    <message>
        <source>The whole wallet is encrypted. Give its password to see it again.</source>
        <translation>L&apos;intero portafoglio è cifrato. Inserisci la password per rivederlo.</translation>
    </message>
    <message>
        <source>What you had open is kept as it was and comes back with the password.</source>
        <translation>Ciò che avevi aperto resta com&apos;era e ritorna con la password.</translation>
    </message>
    <message>
        <source>Unlock...</source>
        <translation>Sblocca...</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Sblocca</translation>
    </message>
</context>
<context>
    <name>ViewTexts</name>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificato</translation>
    </message>
</context>
</TS>
