<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CAppAboutDlg</name>
    <message>
        <source>About Keldra</source>
        <translation>À propos de Keldra</translation>
    </message>
    <message>
        <source>Your cards and passwords,
kept in one sealed wallet.</source>
        <translation>Vos cartes et mots de passe,
réunis dans un portefeuille scellé.</translation>
    </message>
    <message>
        <source>Opens in the browser</source>
        <translation>S&apos;ouvre dans le navigateur</translation>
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
        <translation>Rien à copier&#xa0;: aucune carte n&apos;est sélectionnée</translation>
    </message>
    <message>
        <source>Nothing to copy: &quot;%1&quot; has no password or PIN</source>
        <translation>Rien à copier&#xa0;: «&#xa0;%1&#xa0;» n&apos;a ni mot de passe ni code PIN</translation>
    </message>
    <message>
        <source>Nothing to copy: &quot;%1&quot; has no user name or number</source>
        <translation>Rien à copier&#xa0;: «&#xa0;%1&#xa0;» n&apos;a ni nom d&apos;utilisateur ni numéro</translation>
    </message>
    <message>
        <source>Nothing to open: no card is selected</source>
        <translation>Rien à ouvrir&#xa0;: aucune carte n&apos;est sélectionnée</translation>
    </message>
    <message>
        <source>Nothing to open: &quot;%1&quot; has no web or mail address</source>
        <translation>Rien à ouvrir&#xa0;: «&#xa0;%1&#xa0;» n&apos;a ni adresse web ni adresse e-mail</translation>
    </message>
    <message>
        <source>Nothing to copy: &quot;%1&quot; has no one-time code</source>
        <translation>Rien à copier&#xa0;: «&#xa0;%1&#xa0;» n&apos;a pas de code à usage unique</translation>
    </message>
    <message>
        <source>One-time code</source>
        <translation>Code à usage unique</translation>
    </message>
</context>
<context>
    <name>CCardFreeFormShow</name>
    <message>
        <source>Small</source>
        <translation>Petit</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grand</translation>
    </message>
</context>
<context>
    <name>CCardKindPage</name>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petit</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grand</translation>
    </message>
</context>
<context>
    <name>CCardMedia</name>
    <message>
        <source>Top left</source>
        <translation>En haut à gauche</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>En haut</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>En haut à droite</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>À gauche</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Au centre</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>À droite</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>En bas à gauche</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>En bas</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>En bas à droite</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Mosaïque</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Lier</translation>
    </message>
    <message>
        <source>Unlink </source>
        <translation>Délier </translation>
    </message>
    <message>
        <source>Unlink picture</source>
        <translation>Délier l&apos;image</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Play On Open</source>
        <translation>Lire à l&apos;ouverture</translation>
    </message>
    <message>
        <source>Unlink sound</source>
        <translation>Délier le son</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Changer</translation>
    </message>
    <message>
        <source>Change picture</source>
        <translation>Changer l&apos;image</translation>
    </message>
    <message>
        <source>Link picture</source>
        <translation>Lier une image</translation>
    </message>
    <message>
        <source>Change sound</source>
        <translation>Changer le son</translation>
    </message>
    <message>
        <source>Link sound</source>
        <translation>Lier un son</translation>
    </message>
</context>
<context>
    <name>CCardProperties</name>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Card Color</source>
        <translation>Couleur de la carte</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <source>Show Icon</source>
        <translation>Afficher l&apos;icône</translation>
    </message>
    <message>
        <source>Hiddens</source>
        <translation>Champs masqués</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
</context>
<context>
    <name>CCardSheet</name>
    <message>
        <source>Card pages</source>
        <translation>Pages de la carte</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Médias</translation>
    </message>
    <message>
        <source>Set up one-time code...</source>
        <translation>Configurer un code à usage unique...</translation>
    </message>
    <message>
        <source>Set up one-time code</source>
        <translation>Configurer un code à usage unique</translation>
    </message>
</context>
<context>
    <name>CCardView</name>
    <message>
        <source>Card</source>
        <translation>Carte</translation>
    </message>
</context>
<context>
    <name>CCreateCategoryDlg</name>
    <message>
        <source>Change</source>
        <translation>Changer</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Chiffrer</translation>
    </message>
    <message>
        <source>Change default card icon</source>
        <translation>Changer l&apos;icône par défaut des cartes</translation>
    </message>
    <message>
        <source>Change category icon</source>
        <translation>Changer l&apos;icône de la catégorie</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Default Card:</source>
        <translation>Carte par défaut&#xa0;:</translation>
    </message>
    <message>
        <source>Category Icon:</source>
        <translation>Icône de la catégorie&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CEnterPasswordDlg</name>
    <message>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Enter password:</source>
        <translation>Saisissez le mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Confirmez le mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Old password:</source>
        <translation>Ancien mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Nouveau mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>For the wallet “%1”
in %2</source>
        <translation>Pour le portefeuille «&#xa0;%1&#xa0;»
dans %2</translation>
    </message>
</context>
<context>
    <name>CFloatEdit</name>
    <message>
        <source>The number must be smaller than %f</source>
        <translation>Le nombre doit être inférieur à %f</translation>
    </message>
    <message>
        <source>The number must be greater than %f</source>
        <translation>Le nombre doit être supérieur à %f</translation>
    </message>
</context>
<context>
    <name>CGeneratorOptions</name>
    <message>
        <source>&amp;Digits (0-9)</source>
        <translation>&amp;Chiffres (0-9)</translation>
    </message>
    <message>
        <source>Lo&amp;wer-case letters (a-z)</source>
        <translation>Lettres &amp;minuscules (a-z)</translation>
    </message>
    <message>
        <source>&amp;Upper-case letters (A-Z)</source>
        <translation>Lettres ma&amp;juscules (A-Z)</translation>
    </message>
    <message>
        <source>&amp;Symbols (!#%...)</source>
        <translation>&amp;Symboles (!#%...)</translation>
    </message>
    <message>
        <source>PIN generator options</source>
        <translation>Options du générateur de code PIN</translation>
    </message>
    <message>
        <source>Password generator options</source>
        <translation>Options du générateur de mots de passe</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>Mot de &amp;passe</translation>
    </message>
    <message>
        <source>Pass&amp;phrase</source>
        <translation>P&amp;hrase secrète</translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <translation>Lon&amp;gueur&#xa0;:</translation>
    </message>
    <message>
        <source>Leave out &amp;look-alikes (0 O o I l 1 |)</source>
        <translation>Exclure les caractères &amp;ressemblants (0 O o I l 1 |)</translation>
    </message>
    <message>
        <source>&amp;Words:</source>
        <translation>Mo&amp;ts&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CHealthReportDlg</name>
    <message numerus="yes">
        <source>%n cards checked: %1.</source>
        <translation>
            <numerusform>%n carte vérifiée&#xa0;: %1.</numerusform>
            <numerusform>%n cartes vérifiées&#xa0;: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n findings</source>
        <translation>
            <numerusform>%n constat</numerusform>
            <numerusform>%n constats</numerusform>
        </translation>
    </message>
    <message>
        <source>Breaches were not looked up: choose a breach list or turn on the online lookup.</source>
        <translation>Les fuites n&apos;ont pas été recherchées&#xa0;: choisissez une liste de fuites ou activez la recherche en ligne.</translation>
    </message>
    <message>
        <source>Breaches were looked up online at %1.</source>
        <translation>Fuites recherchées en ligne sur %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n cards of locked categories were not checked (they open with the wallet&apos;s password).</source>
        <translation>
            <numerusform>%n carte d&apos;une catégorie verrouillée n&apos;a pas été vérifiée (elle s&apos;ouvre avec le mot de passe du portefeuille).</numerusform>
            <numerusform>%n cartes de catégories verrouillées n&apos;ont pas été vérifiées (elles s&apos;ouvrent avec le mot de passe du portefeuille).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Keldra Help</source>
        <translation>Aide de Keldra</translation>
    </message>
    <message>
        <source>Search the help</source>
        <translation>Rechercher dans l&apos;aide</translation>
    </message>
    <message numerus="yes">
        <source>%n places</source>
        <translation>
            <numerusform>%n endroit</numerusform>
            <numerusform>%n endroits</numerusform>
        </translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Sujets d&apos;aide</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texte d&apos;aide</translation>
    </message>
    <message>
        <source>Open in the &amp;Desktop&apos;s Viewer</source>
        <translation>Ouvrir dans la &amp;visionneuse du bureau</translation>
    </message>
    <message>
        <source>%1(1) manual page</source>
        <translation>page de manuel %1(1)</translation>
    </message>
    <message>
        <source>The help files are not installed (looked in %1).</source>
        <translation>Les fichiers d&apos;aide ne sont pas installés (cherchés dans %1).</translation>
    </message>
    <message>
        <source>No help found</source>
        <translation>Aucune aide trouvée</translation>
    </message>
    <message>
        <source>1 place</source>
        <translation>1 endroit</translation>
    </message>
</context>
<context>
    <name>CImportSummaryDlg</name>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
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
        <translation>Ce champ accepte au plus 1 caractère&#xa0;: le reste a été ignoré.</translation>
    </message>
    <message numerus="yes">
        <source>This field takes at most %n characters: the rest was left out.</source>
        <translation>
            <numerusform>Ce champ accepte au plus %n caractère&#xa0;: le reste a été ignoré.</numerusform>
            <numerusform>Ce champ accepte au plus %n caractères&#xa0;: le reste a été ignoré.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters, more than the %1 the Windows program&apos;s editor takes: kept whole.</source>
        <translation>
            <numerusform>%n caractère, plus que les %1 que l&apos;éditeur du programme Windows accepte&#xa0;: conservé en entier.</numerusform>
            <numerusform>%n caractères, plus que les %1 que l&apos;éditeur du programme Windows accepte&#xa0;: conservés en entier.</numerusform>
        </translation>
    </message>
    <message>
        <source>Only digits go here.</source>
        <translation>Seuls les chiffres sont acceptés ici.</translation>
    </message>
</context>
<context>
    <name>CLastOpenedFileDoesnotExistPrompt</name>
    <message>
        <source>Open Existing</source>
        <translation>Ouvrir un existant</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>Créer un nouveau</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Cartes</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Edit parent ca&amp;tegory</source>
        <translation>Modifier la ca&amp;tégorie parente</translation>
    </message>
    <message>
        <source>Edit ca&amp;tegory</source>
        <translation>Modifier la ca&amp;tégorie</translation>
    </message>
</context>
<context>
    <name>COptionsDlg</name>
    <message>
        <source>Incorrect attempts</source>
        <translation>Tentatives incorrectes</translation>
    </message>
    <message>
        <source>Lock for minutes</source>
        <translation>Minutes de verrouillage</translation>
    </message>
    <message>
        <source>Minutes of inactivity</source>
        <translation>Minutes d&apos;inactivité</translation>
    </message>
    <message>
        <source>Prompt for password on open</source>
        <translation>Demander le mot de passe à l&apos;ouverture</translation>
    </message>
    <message>
        <source>After </source>
        <translation>Après </translation>
    </message>
    <message>
        <source>Lock Wallet </source>
        <translation>Verrouiller le portefeuille </translation>
    </message>
    <message>
        <source>Close Wallet</source>
        <translation>Fermer le portefeuille</translation>
    </message>
    <message>
        <source>Lock for</source>
        <translation>Verrouiller pendant</translation>
    </message>
    <message>
        <source>minutes inactivity</source>
        <translation>minutes d&apos;inactivité</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>incorrect attempts</source>
        <translation>tentatives incorrectes</translation>
    </message>
    <message>
        <source>&amp;Language (from the next start):</source>
        <translation>&amp;Langue (au prochain démarrage)&#xa0;:</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Langue du système</translation>
    </message>
</context>
<context>
    <name>COtpCodeBar</name>
    <message>
        <source>One-time code</source>
        <translation>Code à usage unique</translation>
    </message>
    <message>
        <source>%1, %2 seconds left</source>
        <translation>%1, encore %2 secondes</translation>
    </message>
</context>
<context>
    <name>COtpSetupDlg</name>
    <message>
        <source>Set Up One-Time Code</source>
        <translation>Configurer un code à usage unique</translation>
    </message>
    <message>
        <source>Paste the code&apos;s otpauth:// URI or its base32 secret, or read the QR code from a picture of it.</source>
        <translation>Collez l&apos;URI otpauth:// du code ou son secret base32, ou lisez le code QR sur une image.</translation>
    </message>
    <message>
        <source>Key URI or secret:</source>
        <translation>URI de la clé ou secret&#xa0;:</translation>
    </message>
    <message>
        <source>Read QR Code from Picture...</source>
        <translation>Lire le code QR sur une image...</translation>
    </message>
    <message>
        <source>Show as QR code, to scan with a phone</source>
        <translation>Afficher en code QR, à scanner avec un téléphone</translation>
    </message>
    <message>
        <source>Remove Code</source>
        <translation>Supprimer le code</translation>
    </message>
    <message>
        <source>The picture shows no QR code that can be read.</source>
        <translation>L&apos;image ne montre aucun code QR lisible.</translation>
    </message>
    <message>
        <source>The file is not a picture that can be read.</source>
        <translation>Le fichier n&apos;est pas une image lisible.</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif);;All files (*)</source>
        <translation>Images (*.png *.jpg *.jpeg *.bmp *.gif);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>A time-based code of %1 digits every %2 seconds (%3)</source>
        <translation>Un code temporel de %1 chiffres toutes les %2 secondes (%3)</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <translation>%1 pour %2</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>Code QR</translation>
    </message>
</context>
<context>
    <name>CQtAppDialogs</name>
    <message>
        <source>Keldra (*.wal);;All Files (*)</source>
        <translation>Keldra (*.wal);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Keldra files (*.wal)</source>
        <translation>Fichiers Keldra (*.wal)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Folder of the new wallet</source>
        <translation>Dossier du nouveau portefeuille</translation>
    </message>
</context>
<context>
    <name>CQuickSearch</name>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
</context>
<context>
    <name>CQuickSearchField</name>
    <message>
        <source>Clear the search</source>
        <translation>Effacer la recherche</translation>
    </message>
</context>
<context>
    <name>CQuickSearchView</name>
    <message>
        <source>Search results</source>
        <translation>Résultats de la recherche</translation>
    </message>
</context>
<context>
    <name>CSecretFieldRow</name>
    <message>
        <source>Generate</source>
        <translation>Générer</translation>
    </message>
    <message>
        <source>Generator options for the PIN</source>
        <translation>Options du générateur pour le code PIN</translation>
    </message>
    <message>
        <source>Generator options for the password</source>
        <translation>Options du générateur pour le mot de passe</translation>
    </message>
    <message numerus="yes">
        <source>Strength: %n bits</source>
        <translation>
            <numerusform>Robustesse&#xa0;: %n bit</numerusform>
            <numerusform>Robustesse&#xa0;: %n bits</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No passphrase of %n words fits in %1 characters</source>
        <translation>
            <numerusform>Aucune phrase secrète de %n mot ne tient en %1 caractères</numerusform>
            <numerusform>Aucune phrase secrète de %n mots ne tient en %1 caractères</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fill the field with a random passphrase of %n words</source>
        <translation>
            <numerusform>Remplir le champ avec une phrase secrète aléatoire de %n mot</numerusform>
            <numerusform>Remplir le champ avec une phrase secrète aléatoire de %n mots</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fill the field with a random PIN of %n characters</source>
        <translation>
            <numerusform>Remplir le champ avec un code PIN aléatoire de %n chiffre</numerusform>
            <numerusform>Remplir le champ avec un code PIN aléatoire de %n chiffres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fill the field with a random password of %n characters</source>
        <translation>
            <numerusform>Remplir le champ avec un mot de passe aléatoire de %n caractère</numerusform>
            <numerusform>Remplir le champ avec un mot de passe aléatoire de %n caractères</numerusform>
        </translation>
    </message>
    <message>
        <source>Hide the PIN</source>
        <translation>Masquer le code PIN</translation>
    </message>
    <message>
        <source>Hide the password</source>
        <translation>Masquer le mot de passe</translation>
    </message>
    <message>
        <source>Show the PIN</source>
        <translation>Afficher le code PIN</translation>
    </message>
    <message>
        <source>Show the password</source>
        <translation>Afficher le mot de passe</translation>
    </message>
</context>
<context>
    <name>CSelectCardDlg</name>
    <message>
        <source>Card types</source>
        <translation>Types de carte</translation>
    </message>
</context>
<context>
    <name>CSelectIconDlg</name>
    <message>
        <source>Select Icon</source>
        <translation>Choisir une icône</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Icônes</translation>
    </message>
</context>
<context>
    <name>CShowCardDialog</name>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
</context>
<context>
    <name>CWelcomePage</name>
    <message>
        <source>Welcome to Keldra</source>
        <translation>Bienvenue dans Keldra</translation>
    </message>
    <message>
        <source>Keldra keeps your passwords, bank and credit cards, identity papers and notes in a wallet: one file, encrypted with a password only you know. How would you like to start?</source>
        <translation>Keldra conserve vos mots de passe, cartes bancaires, papiers d&apos;identité et notes dans un portefeuille&#xa0;: un seul fichier, chiffré avec un mot de passe que vous seul connaissez. Comment voulez-vous commencer&#xa0;?</translation>
    </message>
    <message>
        <source>My Wallet</source>
        <translation>Mon portefeuille</translation>
    </message>
    <message>
        <source>Create a new wallet</source>
        <translation>Créer un nouveau portefeuille</translation>
    </message>
    <message>
        <source>An empty wallet in your documents folder, encrypted with a password you choose.</source>
        <translation>Un portefeuille vide dans votre dossier Documents, chiffré avec le mot de passe de votre choix.</translation>
    </message>
    <message>
        <source>Open an existing wallet</source>
        <translation>Ouvrir un portefeuille existant</translation>
    </message>
    <message>
        <source>A wallet file (.wal) you already have, also one the Windows program made.</source>
        <translation>Un fichier de portefeuille (.wal) que vous avez déjà, y compris un fichier créé par le programme Windows.</translation>
    </message>
    <message>
        <source>Import from another password manager</source>
        <translation>Importer depuis un autre gestionnaire de mots de passe</translation>
    </message>
    <message>
        <source>An export of KeePass or KeePassXC, Bitwarden, Chrome or Firefox, into a new wallet.</source>
        <translation>Un export de KeePass ou KeePassXC, Bitwarden, Chrome ou Firefox, dans un nouveau portefeuille.</translation>
    </message>
    <message>
        <source>A new wallet</source>
        <translation>Un nouveau portefeuille</translation>
    </message>
    <message>
        <source>A new wallet with what you import</source>
        <translation>Un nouveau portefeuille avec ce que vous importez</translation>
    </message>
    <message>
        <source>The whole wallet is encrypted with this password. Keep it safe: without it nobody can open the wallet, not even you.</source>
        <translation>Tout le portefeuille est chiffré avec ce mot de passe. Gardez-le précieusement&#xa0;: sans lui, personne ne peut ouvrir le portefeuille, pas même vous.</translation>
    </message>
    <message>
        <source>The wallet needs a name.</source>
        <translation>Le portefeuille doit avoir un nom.</translation>
    </message>
    <message>
        <source>A wallet&apos;s name cannot hold &quot;/&quot;.</source>
        <translation>Le nom d&apos;un portefeuille ne peut pas contenir «&#xa0;/&#xa0;».</translation>
    </message>
    <message>
        <source>Type the wallet&apos;s password twice.</source>
        <translation>Saisissez deux fois le mot de passe du portefeuille.</translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation>Les deux mots de passe diffèrent.</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>fair</source>
        <translation>moyen</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>robuste</translation>
    </message>
    <message>
        <source>Other folder...</source>
        <translation>Autre dossier...</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Create wallet</source>
        <translation>Créer le portefeuille</translation>
    </message>
    <message>
        <source>Wallet &amp;name:</source>
        <translation>&amp;Nom du portefeuille&#xa0;:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Fichier&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Confirm password:</source>
        <translation>&amp;Confirmer le mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>Robustesse&#xa0;:</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Robustesse</translation>
    </message>
    <message>
        <source>Import: %1</source>
        <translation>Importer&#xa0;: %1</translation>
    </message>
    <message>
        <source>Create wallet and import</source>
        <translation>Créer le portefeuille et importer</translation>
    </message>
    <message>
        <source>%1 bits, %2</source>
        <translation>%1 bits, %2</translation>
    </message>
</context>
<context>
    <name>CardDisplay</name>
    <message>
        <source>Call this number if card is lost:</source>
        <translation>Numéro à appeler en cas de perte&#xa0;:</translation>
    </message>
    <message>
        <source>Expires : </source>
        <translation>Expire&#xa0;: </translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>Afficher le mot de passe</translation>
    </message>
    <message>
        <source>Hide Password</source>
        <translation>Masquer le mot de passe</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source> Account</source>
        <translation> Compte</translation>
    </message>
    <message>
        <source>Sort Code : </source>
        <translation>Code guichet&#xa0;: </translation>
    </message>
    <message>
        <source>SWIFT : </source>
        <translation>SWIFT&#xa0;: </translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Téléphone&#xa0;:</translation>
    </message>
    <message>
        <source>Access Number : </source>
        <translation>N° d&apos;accès&#xa0;: </translation>
    </message>
    <message>
        <source>Card Number : </source>
        <translation>N° de carte&#xa0;: </translation>
    </message>
    <message>
        <source>Call if card is lost: </source>
        <translation>En cas de perte&#xa0;: </translation>
    </message>
    <message>
        <source>Licence Number : </source>
        <translation>Immatriculation&#xa0;: </translation>
    </message>
    <message>
        <source>Expires On  : </source>
        <translation>Expire le &#xa0;: </translation>
    </message>
    <message>
        <source>Vehicle Number : </source>
        <translation>N° du véhicule&#xa0;: </translation>
    </message>
    <message>
        <source>Cylinders : </source>
        <translation>Cylindres&#xa0;: </translation>
    </message>
    <message>
        <source>Insurance Company : </source>
        <translation>Assureur&#xa0;: </translation>
    </message>
    <message>
        <source>Policy Number : </source>
        <translation>N° de police&#xa0;: </translation>
    </message>
    <message>
        <source>Insurance Phone : </source>
        <translation>Tél. assurance&#xa0;: </translation>
    </message>
    <message>
        <source>Insurance Expired On: </source>
        <translation>Assurance expire&#xa0;: </translation>
    </message>
    <message>
        <source>Suit : </source>
        <translation>Costume&#xa0;: </translation>
    </message>
    <message>
        <source>Waist : </source>
        <translation>Taille&#xa0;: </translation>
    </message>
    <message>
        <source>Inseam : </source>
        <translation>Entrejambe&#xa0;: </translation>
    </message>
    <message>
        <source>Shoe : </source>
        <translation>Chaussures&#xa0;: </translation>
    </message>
    <message>
        <source>Pants : </source>
        <translation>Pantalon&#xa0;: </translation>
    </message>
    <message>
        <source>Shirt : </source>
        <translation>Chemise&#xa0;: </translation>
    </message>
    <message>
        <source>Skirt : </source>
        <translation>Jupe&#xa0;: </translation>
    </message>
    <message>
        <source>Neck : </source>
        <translation>Encolure&#xa0;: </translation>
    </message>
    <message>
        <source>Glove : </source>
        <translation>Gants&#xa0;: </translation>
    </message>
    <message>
        <source>Work Phone : </source>
        <translation>Tél. travail&#xa0;: </translation>
    </message>
    <message>
        <source>Home Phone : </source>
        <translation>Tél. domicile&#xa0;: </translation>
    </message>
    <message>
        <source>Fax : </source>
        <translation>Fax&#xa0;: </translation>
    </message>
    <message>
        <source>Lock : </source>
        <translation>Cadenas&#xa0;: </translation>
    </message>
    <message>
        <source>Location : </source>
        <translation>Lieu&#xa0;: </translation>
    </message>
    <message>
        <source>License Number : </source>
        <translation>N° de permis&#xa0;: </translation>
    </message>
    <message>
        <source>State/City/Location: </source>
        <translation>Région/Ville/Lieu&#xa0;: </translation>
    </message>
    <message>
        <source>Date Issued : </source>
        <translation>Délivré le&#xa0;: </translation>
    </message>
    <message>
        <source>Expiration Date : </source>
        <translation>Expire le&#xa0;: </translation>
    </message>
    <message>
        <source>Emergency Numbers</source>
        <translation>Numéros d&apos;urgence</translation>
    </message>
    <message>
        <source>Fire : </source>
        <translation>Pompiers&#xa0;: </translation>
    </message>
    <message>
        <source>Ambulance : </source>
        <translation>SAMU&#xa0;: </translation>
    </message>
    <message>
        <source>Police : </source>
        <translation>Police&#xa0;: </translation>
    </message>
    <message>
        <source>Doctor : </source>
        <translation>Médecin&#xa0;: </translation>
    </message>
    <message>
        <source>Poison : </source>
        <translation>Antipoison&#xa0;: </translation>
    </message>
    <message>
        <source> : </source>
        <translation>&#xa0;: </translation>
    </message>
    <message>
        <source>Id Number : </source>
        <translation>Numéro&#xa0;: </translation>
    </message>
    <message>
        <source>Group : </source>
        <translation>Groupe&#xa0;: </translation>
    </message>
    <message>
        <source>Plan : </source>
        <translation>Formule&#xa0;: </translation>
    </message>
    <message>
        <source>Telephone : </source>
        <translation>Téléphone&#xa0;: </translation>
    </message>
    <message>
        <source>Plan Sponsor : </source>
        <translation>Organisme&#xa0;: </translation>
    </message>
    <message>
        <source>Type : </source>
        <translation>Type&#xa0;: </translation>
    </message>
    <message>
        <source>Expires On : </source>
        <translation>Expire le&#xa0;: </translation>
    </message>
    <message>
        <source>Doctor name : </source>
        <translation>Médecin&#xa0;: </translation>
    </message>
    <message>
        <source>Doctor phone : </source>
        <translation>Tél. médecin&#xa0;: </translation>
    </message>
    <message>
        <source>Base Curve </source>
        <translation>Rayon </translation>
    </message>
    <message>
        <source>Diameter </source>
        <translation>Diamètre </translation>
    </message>
    <message>
        <source>Power </source>
        <translation>Puiss. </translation>
    </message>
    <message>
        <source>Left </source>
        <translation>OG </translation>
    </message>
    <message>
        <source>Right </source>
        <translation>OD </translation>
    </message>
    <message>
        <source>Pupil: </source>
        <translation>Écart pupillaire&#xa0;: </translation>
    </message>
    <message>
        <source>IdNumber : </source>
        <translation>N° membre&#xa0;: </translation>
    </message>
    <message>
        <source>ExpiresOn : </source>
        <translation>Expire le&#xa0;: </translation>
    </message>
    <message>
        <source>Type </source>
        <translation>Type </translation>
    </message>
    <message>
        <source>State Code </source>
        <translation>Code pays </translation>
    </message>
    <message>
        <source>Passport No </source>
        <translation>N° passeport </translation>
    </message>
    <message>
        <source>Surname </source>
        <translation>Nom </translation>
    </message>
    <message>
        <source>Given Names : </source>
        <translation>Prénoms&#xa0;: </translation>
    </message>
    <message>
        <source>Nationality : </source>
        <translation>Nationalité&#xa0;: </translation>
    </message>
    <message>
        <source>Sex : </source>
        <translation>Sexe&#xa0;: </translation>
    </message>
    <message>
        <source>Date Of Birth: </source>
        <translation>Né(e) le&#xa0;: </translation>
    </message>
    <message>
        <source>Birth Place: </source>
        <translation>Né(e) à&#xa0;: </translation>
    </message>
    <message>
        <source>Date Of Issue : </source>
        <translation>Délivré le&#xa0;: </translation>
    </message>
    <message>
        <source>Date Of Expiry : </source>
        <translation>Expire le&#xa0;: </translation>
    </message>
    <message>
        <source>System : </source>
        <translation>Système&#xa0;: </translation>
    </message>
    <message>
        <source>Username : </source>
        <translation>Utilisateur&#xa0;: </translation>
    </message>
    <message>
        <source>Access Info : </source>
        <translation>Accès&#xa0;: </translation>
    </message>
    <message>
        <source>Drug Name : </source>
        <translation>Médicament&#xa0;: </translation>
    </message>
    <message>
        <source>Amount : </source>
        <translation>Dose&#xa0;: </translation>
    </message>
    <message>
        <source>When To Take : </source>
        <translation>Prise&#xa0;: </translation>
    </message>
    <message>
        <source>Brand : </source>
        <translation>Marque&#xa0;: </translation>
    </message>
    <message>
        <source>Purchase Date : </source>
        <translation>Acheté le&#xa0;: </translation>
    </message>
    <message>
        <source>Pharmacy : </source>
        <translation>Pharmacie&#xa0;: </translation>
    </message>
    <message>
        <source>Doctors Phone : </source>
        <translation>Tél. médecin&#xa0;: </translation>
    </message>
    <message>
        <source>Serial Number : </source>
        <translation>N° de série&#xa0;: </translation>
    </message>
    <message>
        <source>Model Number : </source>
        <translation>N° de modèle&#xa0;: </translation>
    </message>
    <message>
        <source>Purchase Location : </source>
        <translation>Acheté à&#xa0;: </translation>
    </message>
    <message>
        <source>Social Security</source>
        <translation>Sécurité sociale</translation>
    </message>
    <message>
        <source>Manufacturer : </source>
        <translation>Fabricant&#xa0;: </translation>
    </message>
    <message>
        <source>Version : </source>
        <translation>Version&#xa0;: </translation>
    </message>
    <message>
        <source>Purchased Form : </source>
        <translation>Acheté chez&#xa0;: </translation>
    </message>
    <message>
        <source>Play : </source>
        <translation>Écouter&#xa0;: </translation>
    </message>
    <message>
        <source>Delete It : </source>
        <translation>Supprimer&#xa0;: </translation>
    </message>
    <message>
        <source>Save : </source>
        <translation>Conserver&#xa0;: </translation>
    </message>
    <message>
        <source>Record : </source>
        <translation>Enregistrer&#xa0;: </translation>
    </message>
    <message>
        <source>Next : </source>
        <translation>Suivant&#xa0;: </translation>
    </message>
    <message>
        <source>Prev : </source>
        <translation>Précédent&#xa0;: </translation>
    </message>
    <message>
        <source>Rewind : </source>
        <translation>Retour&#xa0;: </translation>
    </message>
    <message>
        <source>FFwd : </source>
        <translation>Avance&#xa0;: </translation>
    </message>
    <message>
        <source>Help : </source>
        <translation>Aide&#xa0;: </translation>
    </message>
    <message>
        <source>Password : </source>
        <translation>Mot de passe&#xa0;: </translation>
    </message>
    <message>
        <source>Voter Number : </source>
        <translation>N° d&apos;électeur&#xa0;: </translation>
    </message>
    <message>
        <source>Ward : </source>
        <translation>Quartier&#xa0;: </translation>
    </message>
    <message>
        <source>Precinct : </source>
        <translation>Secteur&#xa0;: </translation>
    </message>
    <message>
        <source>Issue Date : </source>
        <translation>Délivrée le&#xa0;: </translation>
    </message>
    <message>
        <source>Voting Location : </source>
        <translation>Bureau de vote&#xa0;: </translation>
    </message>
    <message>
        <source>Congress : </source>
        <translation>Congrès&#xa0;: </translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Senate</source>
        <translation>Sénat</translation>
    </message>
    <message>
        <source>Representative</source>
        <translation>Représentant</translation>
    </message>
    <message>
        <source>Site Name : </source>
        <translation>Site&#xa0;: </translation>
    </message>
    <message>
        <source>URL : </source>
        <translation>URL&#xa0;: </translation>
    </message>
    <message>
        <source>Show Pin</source>
        <translation>Afficher le code</translation>
    </message>
    <message>
        <source>Hide Pin</source>
        <translation>Masquer le code</translation>
    </message>
</context>
<context>
    <name>CardEditor</name>
    <message>
        <source>Card Name:</source>
        <translation>Nom de la carte&#xa0;:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notes&#xa0;:</translation>
    </message>
    <message>
        <source>Bank Name:</source>
        <translation>Banque&#xa0;:</translation>
    </message>
    <message>
        <source>Account Number:</source>
        <translation>Numéro de compte&#xa0;:</translation>
    </message>
    <message>
        <source>Account Type:</source>
        <translation>Type de compte&#xa0;:</translation>
    </message>
    <message>
        <source>PIN Number:</source>
        <translation>Code confidentiel&#xa0;:</translation>
    </message>
    <message>
        <source>Phone Number:</source>
        <translation>Téléphone&#xa0;:</translation>
    </message>
    <message>
        <source>Sort Code:</source>
        <translation>Code guichet&#xa0;:</translation>
    </message>
    <message>
        <source>SWIFT Code:</source>
        <translation>Code SWIFT&#xa0;:</translation>
    </message>
    <message>
        <source>Person Name:</source>
        <translation>Nom de la personne&#xa0;:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date&#xa0;:</translation>
    </message>
    <message>
        <source>Card Provider:</source>
        <translation>Émetteur de la carte&#xa0;:</translation>
    </message>
    <message>
        <source>Access Number:</source>
        <translation>Numéro d&apos;accès&#xa0;:</translation>
    </message>
    <message>
        <source>Card Number:</source>
        <translation>Numéro de carte&#xa0;:</translation>
    </message>
    <message>
        <source>Number To Call If Card Is Lost:</source>
        <translation>Numéro à appeler en cas de perte&#xa0;:</translation>
    </message>
    <message>
        <source>Make:</source>
        <translation>Marque&#xa0;:</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modèle&#xa0;:</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Année&#xa0;:</translation>
    </message>
    <message>
        <source>Cylinders:</source>
        <translation>Cylindres&#xa0;:</translation>
    </message>
    <message>
        <source>License Number:</source>
        <translation>Immatriculation&#xa0;:</translation>
    </message>
    <message>
        <source>Expires On:</source>
        <translation>Expire le&#xa0;:</translation>
    </message>
    <message>
        <source>Vehicle Number:</source>
        <translation>Numéro du véhicule&#xa0;:</translation>
    </message>
    <message>
        <source>Insurance Company:</source>
        <translation>Compagnie d&apos;assurance&#xa0;:</translation>
    </message>
    <message>
        <source>Policy Number:</source>
        <translation>Numéro de police&#xa0;:</translation>
    </message>
    <message>
        <source>Insurance Phone:</source>
        <translation>Téléphone de l&apos;assurance&#xa0;:</translation>
    </message>
    <message>
        <source>Insurance Expires On:</source>
        <translation>Assurance expire le&#xa0;:</translation>
    </message>
    <message>
        <source>Size For:</source>
        <translation>Tailles de&#xa0;:</translation>
    </message>
    <message>
        <source>Suit:</source>
        <translation>Costume&#xa0;:</translation>
    </message>
    <message>
        <source>Waist:</source>
        <translation>Tour de taille&#xa0;:</translation>
    </message>
    <message>
        <source>Inseam:</source>
        <translation>Entrejambe&#xa0;:</translation>
    </message>
    <message>
        <source>Shoe:</source>
        <translation>Chaussures&#xa0;:</translation>
    </message>
    <message>
        <source>Pants:</source>
        <translation>Pantalon&#xa0;:</translation>
    </message>
    <message>
        <source>Skirt:</source>
        <translation>Jupe&#xa0;:</translation>
    </message>
    <message>
        <source>Shirt:</source>
        <translation>Chemise&#xa0;:</translation>
    </message>
    <message>
        <source>Neck:</source>
        <translation>Encolure&#xa0;:</translation>
    </message>
    <message>
        <source>Glove:</source>
        <translation>Gants&#xa0;:</translation>
    </message>
    <message>
        <source>Lock:</source>
        <translation>Cadenas&#xa0;:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Emplacement&#xa0;:</translation>
    </message>
    <message>
        <source>Combination:</source>
        <translation>Combinaison&#xa0;:</translation>
    </message>
    <message>
        <source>Card name:</source>
        <translation>Nom de la carte&#xa0;:</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Prénom&#xa0;:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titre&#xa0;:</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>Société&#xa0;:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail&#xa0;:</translation>
    </message>
    <message>
        <source>Work Phone:</source>
        <translation>Téléphone travail&#xa0;:</translation>
    </message>
    <message>
        <source>Home Phone:</source>
        <translation>Téléphone domicile&#xa0;:</translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation>Fax&#xa0;:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse&#xa0;:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Ville&#xa0;:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>État/Région&#xa0;:</translation>
    </message>
    <message>
        <source>ZIP:</source>
        <translation>Code postal&#xa0;:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Pays&#xa0;:</translation>
    </message>
    <message>
        <source>Card type:</source>
        <translation>Type de carte&#xa0;:</translation>
    </message>
    <message>
        <source>Expiration date:</source>
        <translation>Date d&apos;expiration&#xa0;:</translation>
    </message>
    <message>
        <source>Cardholder:</source>
        <translation>Titulaire&#xa0;:</translation>
    </message>
    <message>
        <source>Number to Call If Card Is lost Or Stolen:</source>
        <translation>Numéro à appeler en cas de perte ou de vol&#xa0;:</translation>
    </message>
    <message>
        <source>Driver&apos;s License Number:</source>
        <translation>Numéro du permis de conduire&#xa0;:</translation>
    </message>
    <message>
        <source>State/City/Location:</source>
        <translation>Région/Ville/Lieu&#xa0;:</translation>
    </message>
    <message>
        <source>Date Issued:</source>
        <translation>Délivré le&#xa0;:</translation>
    </message>
    <message>
        <source>Expiration Date:</source>
        <translation>Date d&apos;expiration&#xa0;:</translation>
    </message>
    <message>
        <source>Fire:</source>
        <translation>Pompiers&#xa0;:</translation>
    </message>
    <message>
        <source>Ambulance:</source>
        <translation>SAMU&#xa0;:</translation>
    </message>
    <message>
        <source>Police:</source>
        <translation>Police&#xa0;:</translation>
    </message>
    <message>
        <source>Doctor:</source>
        <translation>Médecin&#xa0;:</translation>
    </message>
    <message>
        <source>Poison:</source>
        <translation>Centre antipoison&#xa0;:</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Police de caractères&#xa0;:</translation>
    </message>
    <message>
        <source>ID Number:</source>
        <translation>Numéro d&apos;identification&#xa0;:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Groupe&#xa0;:</translation>
    </message>
    <message>
        <source>Plan:</source>
        <translation>Formule&#xa0;:</translation>
    </message>
    <message>
        <source>Phone Number :</source>
        <translation>Téléphone&#xa0;:</translation>
    </message>
    <message>
        <source>Plan Sponsor:</source>
        <translation>Organisme&#xa0;:</translation>
    </message>
    <message>
        <source>Card Title:</source>
        <translation>Titre de la carte&#xa0;:</translation>
    </message>
    <message>
        <source>Country or Organization:</source>
        <translation>Pays ou organisme&#xa0;:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Policy No:</source>
        <translation>N° de police&#xa0;:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type&#xa0;:</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Téléphone&#xa0;:</translation>
    </message>
    <message>
        <source>Lens Type:</source>
        <translation>Type de lentilles&#xa0;:</translation>
    </message>
    <message>
        <source>R. eye:</source>
        <translation>Œil droit&#xa0;:</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Puissance&#xa0;:</translation>
    </message>
    <message>
        <source>Base Curve:</source>
        <translation>Rayon de courbure&#xa0;:</translation>
    </message>
    <message>
        <source>Diam.:</source>
        <translation>Diam.&#xa0;:</translation>
    </message>
    <message>
        <source>L. eye:</source>
        <translation>Œil gauche&#xa0;:</translation>
    </message>
    <message>
        <source>Pupil Distance(mm.):</source>
        <translation>Écart pupillaire (mm)&#xa0;:</translation>
    </message>
    <message>
        <source>Doctor&apos;s Name:</source>
        <translation>Nom du médecin&#xa0;:</translation>
    </message>
    <message>
        <source>Doctor&apos;s Phone #:</source>
        <translation>Téléphone du médecin&#xa0;:</translation>
    </message>
    <message>
        <source>Library Name:</source>
        <translation>Bibliothèque&#xa0;:</translation>
    </message>
    <message>
        <source>Library Card Number:</source>
        <translation>Numéro de carte de bibliothèque&#xa0;:</translation>
    </message>
    <message>
        <source>Company (airline, hotel, rental agency):</source>
        <translation>Société (compagnie aérienne, hôtel, loueur)&#xa0;:</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>Téléphone&#xa0;:</translation>
    </message>
    <message>
        <source>Expires on:</source>
        <translation>Expire le&#xa0;:</translation>
    </message>
    <message>
        <source>State Code:</source>
        <translation>Code pays&#xa0;:</translation>
    </message>
    <message>
        <source>Passport No:</source>
        <translation>N° de passeport&#xa0;:</translation>
    </message>
    <message>
        <source>Surname:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Given Names:</source>
        <translation>Prénoms&#xa0;:</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Sexe&#xa0;:</translation>
    </message>
    <message>
        <source>Birth Date:</source>
        <translation>Date de naissance&#xa0;:</translation>
    </message>
    <message>
        <source>Place of Birth:</source>
        <translation>Lieu de naissance&#xa0;:</translation>
    </message>
    <message>
        <source>Nationality:</source>
        <translation>Nationalité&#xa0;:</translation>
    </message>
    <message>
        <source>Date of issue:</source>
        <translation>Date de délivrance&#xa0;:</translation>
    </message>
    <message>
        <source>Date of expiration:</source>
        <translation>Date d&apos;expiration&#xa0;:</translation>
    </message>
    <message>
        <source>Authority:</source>
        <translation>Autorité&#xa0;:</translation>
    </message>
    <message>
        <source>System:</source>
        <translation>Système&#xa0;:</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nom d&apos;utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Access info (phone number or URL):</source>
        <translation>Informations d&apos;accès (téléphone ou URL)&#xa0;:</translation>
    </message>
    <message>
        <source>Drug Name:</source>
        <translation>Médicament&#xa0;:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Dose&#xa0;:</translation>
    </message>
    <message>
        <source>When To Take:</source>
        <translation>Moment de la prise&#xa0;:</translation>
    </message>
    <message>
        <source>Brand:</source>
        <translation>Marque&#xa0;:</translation>
    </message>
    <message>
        <source>Purchase Date:</source>
        <translation>Date d&apos;achat&#xa0;:</translation>
    </message>
    <message>
        <source>Pharmacy:</source>
        <translation>Pharmacie&#xa0;:</translation>
    </message>
    <message>
        <source>Doctor&apos;s Phone No:</source>
        <translation>Téléphone du médecin&#xa0;:</translation>
    </message>
    <message>
        <source>Product:</source>
        <translation>Produit&#xa0;:</translation>
    </message>
    <message>
        <source>Serial No:</source>
        <translation>N° de série&#xa0;:</translation>
    </message>
    <message>
        <source>Model No:</source>
        <translation>N° de modèle&#xa0;:</translation>
    </message>
    <message>
        <source>Purchase Location:</source>
        <translation>Lieu d&apos;achat&#xa0;:</translation>
    </message>
    <message>
        <source>SSN:</source>
        <translation>N° de sécurité sociale&#xa0;:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version&#xa0;:</translation>
    </message>
    <message>
        <source>Manifacturer:</source>
        <translation>Fabricant&#xa0;:</translation>
    </message>
    <message>
        <source>Purchased From:</source>
        <translation>Acheté chez&#xa0;:</translation>
    </message>
    <message>
        <source>Access No:</source>
        <translation>N° d&apos;accès&#xa0;:</translation>
    </message>
    <message>
        <source>Play:</source>
        <translation>Écouter&#xa0;:</translation>
    </message>
    <message>
        <source>Next:</source>
        <translation>Suivant&#xa0;:</translation>
    </message>
    <message>
        <source>Prev:</source>
        <translation>Précédent&#xa0;:</translation>
    </message>
    <message>
        <source>Record:</source>
        <translation>Enregistrer&#xa0;:</translation>
    </message>
    <message>
        <source>FFwd:</source>
        <translation>Avance rapide&#xa0;:</translation>
    </message>
    <message>
        <source>Help:</source>
        <translation>Aide&#xa0;:</translation>
    </message>
    <message>
        <source>Del:</source>
        <translation>Suppr.&#xa0;:</translation>
    </message>
    <message>
        <source>Save:</source>
        <translation>Sauvegarder&#xa0;:</translation>
    </message>
    <message>
        <source>Rewind:</source>
        <translation>Retour arrière&#xa0;:</translation>
    </message>
    <message>
        <source>Voter number:</source>
        <translation>Numéro d&apos;électeur&#xa0;:</translation>
    </message>
    <message>
        <source>Wand:</source>
        <translation>Quartier&#xa0;:</translation>
    </message>
    <message>
        <source>Precinct:</source>
        <translation>Circonscription&#xa0;:</translation>
    </message>
    <message>
        <source>Issue date:</source>
        <translation>Date de délivrance&#xa0;:</translation>
    </message>
    <message>
        <source>Voting location:</source>
        <translation>Bureau de vote&#xa0;:</translation>
    </message>
    <message>
        <source>Congress:</source>
        <translation>Congrès&#xa0;:</translation>
    </message>
    <message>
        <source>State Senate:</source>
        <translation>Sénat de l&apos;État&#xa0;:</translation>
    </message>
    <message>
        <source>State Representative:</source>
        <translation>Représentant de l&apos;État&#xa0;:</translation>
    </message>
    <message>
        <source>Site Name:</source>
        <translation>Nom du site&#xa0;:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nom d&apos;utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL&#xa0;:</translation>
    </message>
    <message>
        <source>Bank Account</source>
        <translation>Compte bancaire</translation>
    </message>
    <message>
        <source>Birthday Card</source>
        <translation>Carte d&apos;anniversaire</translation>
    </message>
    <message>
        <source>Calling Card</source>
        <translation>Carte téléphonique</translation>
    </message>
    <message>
        <source>Car Info</source>
        <translation>Véhicule</translation>
    </message>
    <message>
        <source>Clothes Size</source>
        <translation>Tailles de vêtements</translation>
    </message>
    <message>
        <source>Combination Lock</source>
        <translation>Cadenas à code</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation>Carte bancaire</translation>
    </message>
    <message>
        <source>Driver&apos;s License</source>
        <translation>Permis de conduire</translation>
    </message>
    <message>
        <source>Driver License</source>
        <translation>Permis de conduire</translation>
    </message>
    <message>
        <source>Emergensy Numbes</source>
        <translation>Numéros d&apos;urgence</translation>
    </message>
    <message>
        <source>Emergency Numbers</source>
        <translation>Numéros d&apos;urgence</translation>
    </message>
    <message>
        <source>Free form</source>
        <translation>Texte libre</translation>
    </message>
    <message>
        <source>Free Form</source>
        <translation>Texte libre</translation>
    </message>
    <message>
        <source>General purpose</source>
        <translation>Usage général</translation>
    </message>
    <message>
        <source>General Purpose</source>
        <translation>Usage général</translation>
    </message>
    <message>
        <source>Health numbers</source>
        <translation>Numéros de santé</translation>
    </message>
    <message>
        <source>Health Number</source>
        <translation>Numéro de santé</translation>
    </message>
    <message>
        <source>ID Card</source>
        <translation>Carte d&apos;identité</translation>
    </message>
    <message>
        <source>Insurance Policy</source>
        <translation>Police d&apos;assurance</translation>
    </message>
    <message>
        <source>Lens prescription</source>
        <translation>Ordonnance de lentilles</translation>
    </message>
    <message>
        <source>Lens Prescription</source>
        <translation>Ordonnance de lentilles</translation>
    </message>
    <message>
        <source>Library card</source>
        <translation>Carte de bibliothèque</translation>
    </message>
    <message>
        <source>Library Card</source>
        <translation>Carte de bibliothèque</translation>
    </message>
    <message>
        <source>Membership info</source>
        <translation>Carte de membre</translation>
    </message>
    <message>
        <source>Membership Info</source>
        <translation>Carte de membre</translation>
    </message>
    <message>
        <source>Passport info</source>
        <translation>Passeport</translation>
    </message>
    <message>
        <source>Passport Info</source>
        <translation>Passeport</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Prescription</source>
        <translation>Ordonnance</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Social Security Number</source>
        <translation>Numéro de sécurité sociale</translation>
    </message>
    <message>
        <source>Software Serial Number</source>
        <translation>Numéro de série de logiciel</translation>
    </message>
    <message>
        <source>Voice mail info</source>
        <translation>Messagerie vocale</translation>
    </message>
    <message>
        <source>Voice Mail Info</source>
        <translation>Messagerie vocale</translation>
    </message>
    <message>
        <source>Voter card</source>
        <translation>Carte d&apos;électeur</translation>
    </message>
    <message>
        <source>Card Voter Card</source>
        <translation>Carte d&apos;électeur</translation>
    </message>
    <message>
        <source>Web Site</source>
        <translation>Site web</translation>
    </message>
</context>
<context>
    <name>CardKind</name>
    <message>
        <source>Bank Account</source>
        <translation>Compte bancaire</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Anniversaire</translation>
    </message>
    <message>
        <source>Calling Card</source>
        <translation>Carte téléphonique</translation>
    </message>
    <message>
        <source>Car Info</source>
        <translation>Véhicule</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Clothes Sizes</source>
        <translation>Tailles de vêtements</translation>
    </message>
    <message>
        <source>Combination Lock</source>
        <translation>Cadenas à code</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation>Carte bancaire</translation>
    </message>
    <message>
        <source>Driver&apos;s License</source>
        <translation>Permis de conduire</translation>
    </message>
    <message>
        <source>Emergency Numbers</source>
        <translation>Numéros d&apos;urgence</translation>
    </message>
    <message>
        <source>Free Form</source>
        <translation>Texte libre</translation>
    </message>
    <message>
        <source>General Purpose</source>
        <translation>Usage général</translation>
    </message>
    <message>
        <source>Health Numbers</source>
        <translation>Numéros de santé</translation>
    </message>
    <message>
        <source>ID Card</source>
        <translation>Carte d&apos;identité</translation>
    </message>
    <message>
        <source>Insurance Policy</source>
        <translation>Police d&apos;assurance</translation>
    </message>
    <message>
        <source>Lens Prescription</source>
        <translation>Ordonnance de lentilles</translation>
    </message>
    <message>
        <source>Library Card</source>
        <translation>Carte de bibliothèque</translation>
    </message>
    <message>
        <source>Membership Info</source>
        <translation>Carte de membre</translation>
    </message>
    <message>
        <source>Passport Info</source>
        <translation>Passeport</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Prescription</source>
        <translation>Ordonnance</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Social Security Number</source>
        <translation>Numéro de sécurité sociale</translation>
    </message>
    <message>
        <source>Software Serial Number</source>
        <translation>Numéro de série de logiciel</translation>
    </message>
    <message>
        <source>Voice Mail Info</source>
        <translation>Messagerie vocale</translation>
    </message>
    <message>
        <source>Voter Card</source>
        <translation>Carte d&apos;électeur</translation>
    </message>
    <message>
        <source>Web Site</source>
        <translation>Site web</translation>
    </message>
</context>
<context>
    <name>ClipboardTexts</name>
    <message>
        <source>Copy %1</source>
        <translation>Copier %1</translation>
    </message>
    <message>
        <source>%1 copied to the clipboard, cleared in %2 s</source>
        <translation>%1 copié dans le presse-papiers, effacé dans %2 s</translation>
    </message>
    <message>
        <source>Clipboard cleared</source>
        <translation>Presse-papiers effacé</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Créer un nouveau document
Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Ouvrir un document existant
Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Im&amp;primer...</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Imprimer le document actif
Imprimer</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>&amp;Configuration de l&apos;impression...</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Changer l&apos;imprimante et les options d&apos;impression
Configuration de l&apos;impression</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <source>Add the passwords exported by another password manager
Import</source>
        <translation>Ajouter les mots de passe exportés par un autre gestionnaire de mots de passe
Importer</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporter...</translation>
    </message>
    <message>
        <source>Write the cards in another password manager&apos;s format
Export</source>
        <translation>Écrire les cartes au format d&apos;un autre gestionnaire de mots de passe
Exporter</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Quitter l&apos;application&#xa0;; propose d&apos;enregistrer les documents
Quitter</translation>
    </message>
    <message>
        <source>&amp;Export </source>
        <translation>&amp;Exporter </translation>
    </message>
    <message>
        <source>Export Contents to Text File</source>
        <translation>Exporter le contenu dans un fichier texte</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>&amp;Verrouiller</translation>
    </message>
    <message>
        <source>Lock Wallet
Lock</source>
        <translation>Verrouiller le portefeuille
Verrouiller</translation>
    </message>
    <message>
        <source>&amp;Options ...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>Change Options</source>
        <translation>Modifier les options</translation>
    </message>
    <message>
        <source>&amp;Password ...</source>
        <translation>Mot de &amp;passe...</translation>
    </message>
    <message>
        <source>&amp;Health Report...</source>
        <translation>&amp;Bilan de santé...</translation>
    </message>
    <message>
        <source>Find weak, reused and breached passwords and cards that expire
Health Report</source>
        <translation>Trouver les mots de passe faibles, réutilisés ou divulgués et les cartes qui expirent
Bilan de santé</translation>
    </message>
    <message>
        <source>Copy One-Time C&amp;ode</source>
        <translation>Copier le code à usage uni&amp;que</translation>
    </message>
    <message>
        <source>Copy the card&apos;s one-time code
Copy One-Time Code</source>
        <translation>Copier le code à usage unique de la carte
Copier le code à usage unique</translation>
    </message>
    <message>
        <source>&amp;Security...</source>
        <translation>&amp;Sécurité...</translation>
    </message>
    <message>
        <source>Choose how the wallet file is encrypted
Security</source>
        <translation>Choisir comment le fichier du portefeuille est chiffré
Sécurité</translation>
    </message>
    <message>
        <source>&amp;Delete Category</source>
        <translation>Supprimer la catég&amp;orie</translation>
    </message>
    <message>
        <source>Delete C&amp;ard</source>
        <translation>Supprimer la c&amp;arte</translation>
    </message>
    <message>
        <source>Edit Ca&amp;tegory</source>
        <translation>Modifier la ca&amp;tégorie</translation>
    </message>
    <message>
        <source>&amp;Edit Card</source>
        <translation>&amp;Modifier la carte</translation>
    </message>
    <message>
        <source>New Cate&amp;gory</source>
        <translation>Nouvelle caté&amp;gorie</translation>
    </message>
    <message>
        <source>Create New Category
New Category</source>
        <translation>Créer une nouvelle catégorie
Nouvelle catégorie</translation>
    </message>
    <message>
        <source>&amp;New Card</source>
        <translation>&amp;Nouvelle carte</translation>
    </message>
    <message>
        <source>Create New Card\New Card</source>
        <translation>Créer une nouvelle carte\Nouvelle carte</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete Category/Card
Delete</source>
        <translation>Supprimer la catégorie ou la carte
Supprimer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Edit the selected card or category
Edit</source>
        <translation>Modifier la carte ou la catégorie sélectionnée
Modifier</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Chercher</translation>
    </message>
    <message>
        <source>Find
Find</source>
        <translation>Chercher
Chercher</translation>
    </message>
    <message>
        <source>Find P&amp;rev ...</source>
        <translation>Chercher le &amp;précédent...</translation>
    </message>
    <message>
        <source>Find Prev
Prev</source>
        <translation>Chercher le précédent
Précédent</translation>
    </message>
    <message>
        <source>Find Ne&amp;xt ...</source>
        <translation>Chercher le &amp;suivant...</translation>
    </message>
    <message>
        <source>Find Next
Next</source>
        <translation>Chercher le suivant
Suivant</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>Recherche &amp;instantanée</translation>
    </message>
    <message>
        <source>Find cards as you type
Search</source>
        <translation>Trouver les cartes pendant la saisie
Recherche</translation>
    </message>
    <message>
        <source>Copy Se&amp;cret</source>
        <translation>Copier le s&amp;ecret</translation>
    </message>
    <message>
        <source>Copy the card&apos;s password or PIN to the clipboard
Copy Secret</source>
        <translation>Copier le mot de passe ou le code PIN de la carte dans le presse-papiers
Copier le secret</translation>
    </message>
    <message>
        <source>Copy &amp;User Name</source>
        <translation>Copier le nom d&apos;&amp;utilisateur</translation>
    </message>
    <message>
        <source>Copy the card&apos;s user name or number to the clipboard
Copy User Name</source>
        <translation>Copier le nom d&apos;utilisateur ou le numéro de la carte dans le presse-papiers
Copier le nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Open UR&amp;L</source>
        <translation>Ouvrir l&apos;UR&amp;L</translation>
    </message>
    <message>
        <source>Open the card&apos;s web or mail address
Open URL</source>
        <translation>Ouvrir l&apos;adresse web ou e-mail de la carte
Ouvrir l&apos;URL</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Couper la sélection et la placer dans le presse-papiers
Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Copier la sélection et la placer dans le presse-papiers
Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Insérer le contenu du presse-papiers
Coller</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Rubriques d&apos;aide</translation>
    </message>
    <message>
        <source>List Help topics
Help Topics</source>
        <translation>Afficher les rubriques d&apos;aide
Rubriques d&apos;aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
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
        <translation>Annuler</translation>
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
        <translation>Saisir le mot de passe</translation>
    </message>
    <message>
        <source>Strong format (recommended): the whole wallet encrypted
Unchecked: the classic format the Windows program reads</source>
        <translation>Format robuste (recommandé)&#xa0;: tout le portefeuille est chiffré
Décoché&#xa0;: le format classique que lit le programme Windows</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Keep the desktop&apos;s passwords (Secret Service)</source>
        <translation>Conserver les mots de passe du bureau (Secret Service)</translation>
    </message>
    <message>
        <source>Create category</source>
        <translation>Créer une catégorie</translation>
    </message>
    <message>
        <source>Edit category</source>
        <translation>Modifier la catégorie</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Last Opened File Does not Exist !</source>
        <translation>Le dernier fichier ouvert n&apos;existe plus&#xa0;!</translation>
    </message>
    <message>
        <source>Keldra files (*.wal)|*.wal|</source>
        <translation>Fichiers Keldra (*.wal)|*.wal|</translation>
    </message>
</context>
<context>
    <name>EditorTexts</name>
    <message>
        <source>Create New Card</source>
        <translation>Créer une nouvelle carte</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Modifier %1</translation>
    </message>
    <message>
        <source>Select Card</source>
        <translation>Choisir une carte</translation>
    </message>
    <message>
        <source>Graphic files|*.bmp;*.jpg;*.gif|All files(*.*)|*.*||</source>
        <translation>Fichiers image|*.bmp;*.jpg;*.gif|Tous les fichiers (*.*)|*.*||</translation>
    </message>
    <message>
        <source>Wave files (*.wav)|*.wav|</source>
        <translation>Fichiers audio (*.wav)|*.wav|</translation>
    </message>
</context>
<context>
    <name>FileFilters</name>
    <message>
        <source>Text Files (*.txt)|*.txt|</source>
        <translation>Fichiers texte (*.txt)|*.txt|</translation>
    </message>
</context>
<context>
    <name>HealthReport</name>
    <message>
        <source>in the breach list</source>
        <translation>dans la liste des fuites</translation>
    </message>
    <message>
        <source>by the range service</source>
        <translation>par le service de recherche</translation>
    </message>
    <message>
        <source>Licence Expires On</source>
        <translation>Expiration du permis</translation>
    </message>
    <message>
        <source>Insurance Expires On</source>
        <translation>Expiration de l&apos;assurance</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Expire</translation>
    </message>
    <message>
        <source>Expiration Date</source>
        <translation>Date d&apos;expiration</translation>
    </message>
    <message>
        <source>Expires On</source>
        <translation>Expire le</translation>
    </message>
    <message>
        <source>Date Of Expiry</source>
        <translation>Date d&apos;expiration</translation>
    </message>
    <message>
        <source>strength %1 of 4: %2</source>
        <translation>robustesse %1 sur 4&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: %3</source>
        <translation>%1 «&#xa0;%2&#xa0;»&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: expired on %3</source>
        <translation>%1 «&#xa0;%2&#xa0;»&#xa0;: a expiré le %3</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: expires today, %3</source>
        <translation>%1 «&#xa0;%2&#xa0;»&#xa0;: expire aujourd&apos;hui, %3</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: expires in 1 day, on %3</source>
        <translation>%1 «&#xa0;%2&#xa0;»&#xa0;: expire dans 1 jour, le %3</translation>
    </message>
    <message numerus="yes">
        <source>%1 &quot;%2&quot;: expires in %n days, on %3</source>
        <translation>
            <numerusform>%1 «&#xa0;%2&#xa0;»&#xa0;: expire dans %n jour, le %3</numerusform>
            <numerusform>%1 «&#xa0;%2&#xa0;»&#xa0;: expire dans %n jours, le %3</numerusform>
        </translation>
    </message>
    <message>
        <source>seen 1 time %1</source>
        <translation>vu 1 fois %1</translation>
    </message>
    <message numerus="yes">
        <source>seen %n times %1</source>
        <translation>
            <numerusform>vu %n fois %1</numerusform>
            <numerusform>vu %n fois %1</numerusform>
        </translation>
    </message>
    <message>
        <source>seen %1 times %2</source>
        <translation>vu %1 fois %2</translation>
    </message>
    <message>
        <source>the same password as 1 other card: %1</source>
        <translation>le même mot de passe qu&apos;une autre carte&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>the same password as %n other cards: %1 and %2 more</source>
        <translation>
            <numerusform>le même mot de passe que %n autre carte&#xa0;: %1 et %2 de plus</numerusform>
            <numerusform>le même mot de passe que %n autres cartes&#xa0;: %1 et %2 de plus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the same password as %n other cards: %1</source>
        <translation>
            <numerusform>le même mot de passe que %n autre carte&#xa0;: %1</numerusform>
            <numerusform>le même mot de passe que %n autres cartes&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Common words and passwords are easy to guess.</source>
        <translation>Les mots et mots de passe courants sont faciles à deviner.</translation>
    </message>
    <message>
        <source>Common words are easy to guess, also with &quot;@&quot; for &quot;a&quot; or &quot;0&quot; for &quot;o&quot;.</source>
        <translation>Les mots courants sont faciles à deviner, même avec «&#xa0;@&#xa0;» pour «&#xa0;a&#xa0;» ou «&#xa0;0&#xa0;» pour «&#xa0;o&#xa0;».</translation>
    </message>
    <message>
        <source>It holds the card&apos;s own name or user name.</source>
        <translation>Il contient le nom de la carte ou le nom d&apos;utilisateur.</translation>
    </message>
    <message>
        <source>It holds the card&apos;s own name or user name, with letters swapped for look-alikes.</source>
        <translation>Il contient le nom de la carte ou le nom d&apos;utilisateur, avec des lettres remplacées par des caractères ressemblants.</translation>
    </message>
    <message>
        <source>Repeats like &quot;aaa&quot; or &quot;abcabc&quot; are easy to guess.</source>
        <translation>Les répétitions comme «&#xa0;aaa&#xa0;» ou «&#xa0;abcabc&#xa0;» sont faciles à deviner.</translation>
    </message>
    <message>
        <source>Sequences like &quot;abc&quot; or &quot;6543&quot; are easy to guess.</source>
        <translation>Les suites comme «&#xa0;abc&#xa0;» ou «&#xa0;6543&#xa0;» sont faciles à deviner.</translation>
    </message>
    <message>
        <source>Rows and patterns of keys on the keyboard are easy to guess.</source>
        <translation>Les rangées et motifs de touches du clavier sont faciles à deviner.</translation>
    </message>
    <message>
        <source>Dates are easy to guess.</source>
        <translation>Les dates sont faciles à deviner.</translation>
    </message>
    <message>
        <source>Years are easy to guess.</source>
        <translation>Les années sont faciles à deviner.</translation>
    </message>
    <message>
        <source>It is too short: add a few uncommon words.</source>
        <translation>Il est trop court&#xa0;: ajoutez quelques mots peu courants.</translation>
    </message>
    <message>
        <source>the year %1 is out of range</source>
        <translation>l&apos;année %1 est hors limites</translation>
    </message>
    <message>
        <source>there is no month %1</source>
        <translation>il n&apos;y a pas de mois %1</translation>
    </message>
    <message>
        <source>the month has no day %1</source>
        <translation>le mois n&apos;a pas de jour %1</translation>
    </message>
    <message>
        <source>not a date this can read</source>
        <translation>ce n&apos;est pas une date lisible</translation>
    </message>
    <message>
        <source>the number could be a day or a year</source>
        <translation>le nombre peut être un jour ou une année</translation>
    </message>
    <message>
        <source>the day and the month could be either way</source>
        <translation>le jour et le mois peuvent être inversés</translation>
    </message>
    <message>
        <source>a year alone is not a date</source>
        <translation>une année seule n&apos;est pas une date</translation>
    </message>
</context>
<context>
    <name>HealthReportModel</name>
    <message>
        <source>Weak passwords</source>
        <translation>Mots de passe faibles</translation>
    </message>
    <message>
        <source>Reused passwords</source>
        <translation>Mots de passe réutilisés</translation>
    </message>
    <message>
        <source>Breached passwords</source>
        <translation>Mots de passe divulgués</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Expirées</translation>
    </message>
    <message>
        <source>Expiring soon</source>
        <translation>Expirent bientôt</translation>
    </message>
    <message>
        <source>Dates that cannot be read</source>
        <translation>Dates illisibles</translation>
    </message>
</context>
<context>
    <name>HealthTexts</name>
    <message>
        <source>Health Report</source>
        <translation>Bilan de santé</translation>
    </message>
    <message>
        <source>Expiring within (days):</source>
        <translation>Expirent d&apos;ici (jours)&#xa0;:</translation>
    </message>
    <message>
        <source>Breach list file:</source>
        <translation>Fichier de liste des fuites&#xa0;:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Choose a breach list (SHA-1 hashes, sorted)</source>
        <translation>Choisir une liste de fuites (empreintes SHA-1, triées)</translation>
    </message>
    <message>
        <source>Look up passwords online (off unless you turn it on)</source>
        <translation>Rechercher les mots de passe en ligne (désactivé tant que vous ne l&apos;activez pas)</translation>
    </message>
    <message>
        <source>Only the first 5 characters of each password&apos;s SHA-1 hash leave this computer;
the service answers with every hash that starts with them, and the match is made here.</source>
        <translation>Seuls les 5 premiers caractères de l&apos;empreinte SHA-1 de chaque mot de passe quittent cet ordinateur&#xa0;;
le service renvoie toutes les empreintes qui commencent ainsi, et la comparaison se fait ici.</translation>
    </message>
    <message>
        <source>Range service address:</source>
        <translation>Adresse du service de recherche&#xa0;:</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Go to Card</source>
        <translation>Aller à la carte</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Raison</translation>
    </message>
</context>
<context>
    <name>ImportExportTexts</name>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Exports of other password managers (*.xml *.csv *.json);;All files (*)</source>
        <translation>Exports d&apos;autres gestionnaires de mots de passe (*.xml *.csv *.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Keldra cannot tell which format this file is in:
&quot;%1&quot;
%2</source>
        <translation>Keldra ne reconnaît pas le format de ce fichier&#xa0;:
«&#xa0;%1&#xa0;»
%2</translation>
    </message>
    <message>
        <source>This file could be in more than one format:
&quot;%1&quot;
%2</source>
        <translation>Ce fichier peut être dans plusieurs formats&#xa0;:
«&#xa0;%1&#xa0;»
%2</translation>
    </message>
    <message>
        <source>Which one is it?</source>
        <translation>Lequel est-ce&#xa0;?</translation>
    </message>
</context>
<context>
    <name>ImportSummary</name>
    <message>
        <source>Imported from %1 into %2:</source>
        <translation>Importé depuis %1 dans %2&#xa0;:</translation>
    </message>
    <message>
        <source>  categories: %1</source>
        <translation>  catégories&#xa0;: %1</translation>
    </message>
    <message>
        <source>  cards: %1</source>
        <translation>  cartes&#xa0;: %1</translation>
    </message>
    <message>
        <source>  cards: %1 (%2)</source>
        <translation>  cartes&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>  values moved into notes: %1</source>
        <translation>  valeurs déplacées dans les notes&#xa0;: %1</translation>
    </message>
    <message>
        <source>  too large to be sealed, in &quot;%1&quot; (not encrypted): %2</source>
        <translation>  trop grandes pour être scellées, dans «&#xa0;%1&#xa0;» (non chiffrées)&#xa0;: %2</translation>
    </message>
    <message>
        <source>  skipped: %1</source>
        <translation>  ignorées&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Wallet</source>
        <translation>&amp;Portefeuille</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Card name can not be empty string</source>
        <translation>Le nom de la carte ne peut pas être vide</translation>
    </message>
    <message>
        <source>This wallet is kept in the classic format, the one the Windows program reads: it seals each card of an encrypted category in 4096 bytes at most and leaves the rest of the file readable.
Convert it to the strong format before the import? The whole wallet is then encrypted and takes every entry whole; the Windows program cannot open it.
Yes: convert, then import. No: import into the classic wallet. Cancel: import nothing.</source>
        <translation>Ce portefeuille est conservé au format classique, celui que lit le programme Windows&#xa0;: chaque carte d&apos;une catégorie chiffrée y est scellée dans 4096 octets au plus, et le reste du fichier reste lisible.
Le convertir au format robuste avant l&apos;importation&#xa0;? Tout le portefeuille est alors chiffré et accepte chaque entrée en entier&#xa0;; le programme Windows ne peut plus l&apos;ouvrir.
Oui&#xa0;: convertir, puis importer. Non&#xa0;: importer dans le portefeuille classique. Annuler&#xa0;: ne rien importer.</translation>
    </message>
    <message>
        <source>Cant save the category</source>
        <translation>Impossible d&apos;enregistrer la catégorie</translation>
    </message>
    <message>
        <source>Nothing was imported: the wallet is as it was.</source>
        <translation>Rien n&apos;a été importé&#xa0;: le portefeuille est inchangé.</translation>
    </message>
    <message>
        <source>This wallet was saved by a newer version of Keldra and cannot be opened here.
Please get the latest version from https://keldra.org/download</source>
        <translation>Ce portefeuille a été enregistré par une version plus récente de Keldra et ne peut pas être ouvert ici.
Veuillez obtenir la dernière version sur https://keldra.org/download</translation>
    </message>
    <message>
        <source>Please input wallet password in order to upgrade wallet file to last version!</source>
        <translation>Veuillez saisir le mot de passe du portefeuille pour mettre le fichier à jour vers la dernière version&#xa0;!</translation>
    </message>
    <message>
        <source>Cannot open file!</source>
        <translation>Impossible d&apos;ouvrir le fichier&#xa0;!</translation>
    </message>
    <message>
        <source>Cannot create file!</source>
        <translation>Impossible de créer le fichier&#xa0;!</translation>
    </message>
    <message>
        <source>Invalid file format!</source>
        <translation>Format de fichier non valide&#xa0;!</translation>
    </message>
    <message>
        <source>Can not open read-only files</source>
        <translation>Impossible d&apos;ouvrir les fichiers en lecture seule</translation>
    </message>
    <message>
        <source>Load unsupported version of CNode!</source>
        <translation>Chargement d&apos;une version non prise en charge de CNode&#xa0;!</translation>
    </message>
    <message>
        <source>The wallet file is damaged or was changed!</source>
        <translation>Le fichier du portefeuille est endommagé ou a été modifié&#xa0;!</translation>
    </message>
    <message>
        <source>An error occured while reading from file!</source>
        <translation>Une erreur s&apos;est produite lors de la lecture du fichier&#xa0;!</translation>
    </message>
    <message>
        <source>The wallet file was replaced or changed by another program, and the two could not be merged.
Nothing was written to it: the change was not saved.</source>
        <translation>Le fichier du portefeuille a été remplacé ou modifié par un autre programme, et les deux n&apos;ont pas pu être fusionnés.
Rien n&apos;y a été écrit&#xa0;: la modification n&apos;a pas été enregistrée.</translation>
    </message>
    <message>
        <source>The wallet file was removed by another program.
The wallet was written to it anew.</source>
        <translation>Le fichier du portefeuille a été supprimé par un autre programme.
Le portefeuille y a été écrit à nouveau.</translation>
    </message>
    <message>
        <source>The other copy of this wallet has another password.
Enter it to merge its encrypted categories.</source>
        <translation>L&apos;autre copie de ce portefeuille a un autre mot de passe.
Saisissez-le pour fusionner ses catégories chiffrées.</translation>
    </message>
    <message>
        <source>An error occured while initializing passwords!</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;initialisation des mots de passe&#xa0;!</translation>
    </message>
    <message>
        <source>Password is incorrect!</source>
        <translation>Le mot de passe est incorrect&#xa0;!</translation>
    </message>
    <message>
        <source>Wallet is blocked!</source>
        <translation>Le portefeuille est bloqué&#xa0;!</translation>
    </message>
    <message>
        <source>Wallet is locked!</source>
        <translation>Le portefeuille est verrouillé&#xa0;!</translation>
    </message>
    <message>
        <source>Passwords entered do not match!</source>
        <translation>Les mots de passe saisis ne correspondent pas&#xa0;!</translation>
    </message>
    <message>
        <source>An error has occured while attempting to set password!</source>
        <translation>Une erreur s&apos;est produite lors de la définition du mot de passe&#xa0;!</translation>
    </message>
    <message>
        <source>New password and retyped password are not the same!</source>
        <translation>Le nouveau mot de passe et sa confirmation ne sont pas identiques&#xa0;!</translation>
    </message>
    <message>
        <source>An error occurred while changing password!</source>
        <translation>Une erreur s&apos;est produite lors du changement de mot de passe&#xa0;!</translation>
    </message>
    <message>
        <source>Unable to change password
internal error!</source>
        <translation>Impossible de changer le mot de passe
erreur interne&#xa0;!</translation>
    </message>
    <message>
        <source>Unable to change password
Old password is wrong!</source>
        <translation>Impossible de changer le mot de passe
L&apos;ancien mot de passe est erroné&#xa0;!</translation>
    </message>
    <message>
        <source>Lock failed. Exiting ...</source>
        <translation>Échec du verrouillage. Fermeture...</translation>
    </message>
    <message>
        <source>Decrypt data before exporting?</source>
        <translation>Déchiffrer les données avant l&apos;exportation&#xa0;?</translation>
    </message>
    <message>
        <source>Unable to decrypt data</source>
        <translation>Impossible de déchiffrer les données</translation>
    </message>
    <message>
        <source>Export is done!</source>
        <translation>Exportation terminée&#xa0;!</translation>
    </message>
    <message>
        <source>No matches found!</source>
        <translation>Aucune correspondance trouvée&#xa0;!</translation>
    </message>
    <message>
        <source>Application is not installed properly!</source>
        <translation>L&apos;application n&apos;est pas correctement installée&#xa0;!</translation>
    </message>
    <message>
        <source>Cannot read Wallet Images</source>
        <translation>Impossible de lire les images du portefeuille</translation>
    </message>
    <message>
        <source>Clipboard operation fail!</source>
        <translation>Échec de l&apos;opération sur le presse-papiers&#xa0;!</translation>
    </message>
    <message>
        <source>New password is same as old password!</source>
        <translation>Le nouveau mot de passe est identique à l&apos;ancien&#xa0;!</translation>
    </message>
    <message>
        <source>New password and confirm password don&apos;t match!</source>
        <translation>Le nouveau mot de passe et sa confirmation ne correspondent pas&#xa0;!</translation>
    </message>
    <message>
        <source>Field cannot be empty</source>
        <translation>Le champ ne peut pas être vide</translation>
    </message>
    <message>
        <source>Field cannot be 0</source>
        <translation>Le champ ne peut pas valoir 0</translation>
    </message>
    <message>
        <source>Category name can not be empty string</source>
        <translation>Le nom de la catégorie ne peut pas être vide</translation>
    </message>
    <message>
        <source>File Exist. Overwrite?</source>
        <translation>Le fichier existe. L&apos;écraser&#xa0;?</translation>
    </message>
    <message>
        <source>Cant save the card</source>
        <translation>Impossible d&apos;enregistrer la carte</translation>
    </message>
    <message>
        <source>The card &quot;%1&quot; was removed while its editor was open.
Keep what you entered as a new card?</source>
        <translation>La carte «&#xa0;%1&#xa0;» a été supprimée pendant que son éditeur était ouvert.
Conserver ce que vous avez saisi comme nouvelle carte&#xa0;?</translation>
    </message>
    <message>
        <source>What you had open over the wallet waits for its password and would be lost.
Close anyway?</source>
        <translation>Ce que vous aviez ouvert sur le portefeuille attend son mot de passe et serait perdu.
Fermer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>Failed to launch help.</source>
        <translation>Impossible de lancer l&apos;aide.</translation>
    </message>
    <message>
        <source>Warning!
Cannot update card in storage!</source>
        <translation>Attention&#xa0;!
Impossible de mettre à jour la carte dans le stockage&#xa0;!</translation>
    </message>
    <message>
        <source>The category was removed while its dialog was open.</source>
        <translation>La catégorie a été supprimée pendant que sa boîte de dialogue était ouverte.</translation>
    </message>
    <message>
        <source>Warning!
Cannot update category in storage!</source>
        <translation>Attention&#xa0;!
Impossible de mettre à jour la catégorie dans le stockage&#xa0;!</translation>
    </message>
    <message>
        <source>Delete category &apos;%1&apos;. Are you sure?</source>
        <translation>Supprimer la catégorie «&#xa0;%1&#xa0;». Êtes-vous sûr&#xa0;?</translation>
    </message>
    <message>
        <source>Warning!
Cannot delete category in storage</source>
        <translation>Attention&#xa0;!
Impossible de supprimer la catégorie du stockage</translation>
    </message>
    <message>
        <source>Delete &apos;%1&apos;.
 Are you sure?</source>
        <translation>Supprimer «&#xa0;%1&#xa0;».
 Êtes-vous sûr&#xa0;?</translation>
    </message>
    <message>
        <source>Warning!
Cannot delete card in storage</source>
        <translation>Attention&#xa0;!
Impossible de supprimer la carte du stockage</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n cards to &quot;%1&quot;.</source>
        <translation>
            <numerusform>%n carte exportée vers «&#xa0;%1&#xa0;».</numerusform>
            <numerusform>%n cartes exportées vers «&#xa0;%1&#xa0;».</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sealed cards were left out: they need the wallet&apos;s password.</source>
        <translation>
            <numerusform>%n carte scellée a été laissée de côté&#xa0;: elle nécessite le mot de passe du portefeuille.</numerusform>
            <numerusform>%n cartes scellées ont été laissées de côté&#xa0;: elles nécessitent le mot de passe du portefeuille.</numerusform>
        </translation>
    </message>
    <message>
        <source>The exported file is not encrypted: anyone who can read it can read every password in it. Continue?</source>
        <translation>Le fichier exporté n&apos;est pas chiffré&#xa0;: quiconque peut le lire peut lire tous les mots de passe qu&apos;il contient. Continuer&#xa0;?</translation>
    </message>
    <message>
        <source>There are not cards in current category!</source>
        <translation>Il n&apos;y a aucune carte dans la catégorie actuelle&#xa0;!</translation>
    </message>
    <message>
        <source>Printer would not initalize</source>
        <translation>L&apos;imprimante n&apos;a pas pu être initialisée</translation>
    </message>
    <message>
        <source>Could not start page</source>
        <translation>Impossible de commencer la page</translation>
    </message>
    <message>
        <source>The printable area of the page is smaller than one card</source>
        <translation>La zone imprimable de la page est plus petite qu&apos;une carte</translation>
    </message>
    <message>
        <source>Another program, %1, already keeps the desktop&apos;s passwords (Secret Service). Keldra leaves them to it and goes on without them.</source>
        <translation>Un autre programme, %1, conserve déjà les mots de passe du bureau (Secret Service). Keldra les lui laisse et continue sans eux.</translation>
    </message>
    <message>
        <source>Another program already keeps the desktop&apos;s passwords (Secret Service). Keldra leaves them to it and goes on without them.</source>
        <translation>Un autre programme conserve déjà les mots de passe du bureau (Secret Service). Keldra les lui laisse et continue sans eux.</translation>
    </message>
    <message>
        <source>Keldra cannot reach the desktop&apos;s session bus, so it cannot keep the desktop&apos;s passwords (Secret Service).</source>
        <translation>Keldra ne peut pas joindre le bus de session du bureau, il ne peut donc pas conserver les mots de passe du bureau (Secret Service).</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>processus %1</translation>
    </message>
    <message>
        <source>%1 (process %2)</source>
        <translation>%1 (processus %2)</translation>
    </message>
    <message>
        <source>In the classic format anyone who has the file can read the names, the notes, the tree and every card outside sealed categories, and the sealed cards are kept with a 40-bit key.
Write the wallet in the classic format?</source>
        <translation>Au format classique, quiconque a le fichier peut lire les noms, les notes, l&apos;arborescence et toutes les cartes hors des catégories scellées, et les cartes scellées sont protégées par une clé de 40 bits.
Écrire le portefeuille au format classique&#xa0;?</translation>
    </message>
    <message>
        <source>Error while decrypting cards!</source>
        <translation>Erreur lors du déchiffrement des cartes&#xa0;!</translation>
    </message>
    <message>
        <source>Can&apos;t update item in storage!</source>
        <translation>Impossible de mettre à jour l&apos;élément dans le stockage&#xa0;!</translation>
    </message>
</context>
<context>
    <name>NodeMenus</name>
    <message>
        <source>New Card</source>
        <translation>Nouvelle carte</translation>
    </message>
    <message>
        <source>New Category</source>
        <translation>Nouvelle catégorie</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
</context>
<context>
    <name>Otp</name>
    <message>
        <source>The card has no one-time code (no otpauth:// line in its notes).</source>
        <translation>La carte n&apos;a pas de code à usage unique (aucune ligne otpauth:// dans ses notes).</translation>
    </message>
    <message>
        <source>The one-time code could not be made.</source>
        <translation>Le code à usage unique n&apos;a pas pu être généré.</translation>
    </message>
    <message>
        <source>This is not a one-time code&apos;s URI: it must start with otpauth://totp/.</source>
        <translation>Ce n&apos;est pas l&apos;URI d&apos;un code à usage unique&#xa0;: elle doit commencer par otpauth://totp/.</translation>
    </message>
    <message>
        <source>Counter-based codes (otpauth://hotp/) are not supported, only time-based ones (otpauth://totp/).</source>
        <translation>Les codes basés sur un compteur (otpauth://hotp/) ne sont pas pris en charge, seulement les codes temporels (otpauth://totp/).</translation>
    </message>
    <message>
        <source>The URI names no time-based code: it must start with otpauth://totp/.</source>
        <translation>L&apos;URI ne désigne pas de code temporel&#xa0;: elle doit commencer par otpauth://totp/.</translation>
    </message>
    <message>
        <source>The URI has no parameters: it needs at least secret=... after a &quot;?&quot;.</source>
        <translation>L&apos;URI n&apos;a pas de paramètres&#xa0;: il lui faut au moins secret=... après un «&#xa0;?&#xa0;».</translation>
    </message>
    <message>
        <source>The URI&apos;s label has a broken %-escape.</source>
        <translation>L&apos;étiquette de l&apos;URI contient un échappement % invalide.</translation>
    </message>
    <message>
        <source>The URI has no secret (secret=...).</source>
        <translation>L&apos;URI n&apos;a pas de secret (secret=...).</translation>
    </message>
    <message>
        <source>The secret is empty.</source>
        <translation>Le secret est vide.</translation>
    </message>
</context>
<context>
    <name>PrintTexts</name>
    <message>
        <source>Print as &amp;list</source>
        <translation>Imprimer en &amp;liste</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Encrypted category: its cards are printed only after the wallet&apos;s password is given.</source>
        <translation>Catégorie chiffrée&#xa0;: ses cartes ne sont imprimées qu&apos;après la saisie du mot de passe du portefeuille.</translation>
    </message>
</context>
<context>
    <name>SearchTexts</name>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Search in Hidden Fields</source>
        <translation>Chercher dans les champs masqués</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Respecter la casse</translation>
    </message>
    <message>
        <source>Search For:</source>
        <translation>Rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>Decrypt Categories</source>
        <translation>Déchiffrer les catégories</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>Résultats de la recherche</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
</context>
<context>
    <name>SecurityTexts</name>
    <message>
        <source>Security</source>
        <translation>Sécurité</translation>
    </message>
    <message>
        <source>This wallet is kept in the classic format.</source>
        <translation>Ce portefeuille est conservé au format classique.</translation>
    </message>
    <message>
        <source>This wallet is kept in the strong format.</source>
        <translation>Ce portefeuille est conservé au format robuste.</translation>
    </message>
    <message>
        <source>Classic: the format of the Windows program</source>
        <translation>Classique&#xa0;: le format du programme Windows</translation>
    </message>
    <message>
        <source>Only the cards of categories marked &quot;Encrypt&quot; are sealed, with a 40-bit key.
Names, notes, the tree and every other card can be read by anyone who has the file.</source>
        <translation>Seules les cartes des catégories marquées «&#xa0;Chiffrer&#xa0;» sont scellées, avec une clé de 40 bits.
Les noms, les notes, l&apos;arborescence et toutes les autres cartes sont lisibles par quiconque a le fichier.</translation>
    </message>
    <message>
        <source>Strong: encrypt the whole wallet</source>
        <translation>Robuste&#xa0;: chiffrer tout le portefeuille</translation>
    </message>
    <message>
        <source>Everything in the file is encrypted and authenticated under the wallet&apos;s password.
The Windows program cannot open it.</source>
        <translation>Tout le contenu du fichier est chiffré et authentifié avec le mot de passe du portefeuille.
Le programme Windows ne peut pas l&apos;ouvrir.</translation>
    </message>
    <message>
        <source>Only the sealed categories of this wallet are encrypted, with a 40-bit key. The strong format encrypts the whole wallet.</source>
        <translation>Seules les catégories scellées de ce portefeuille sont chiffrées, avec une clé de 40 bits. Le format robuste chiffre tout le portefeuille.</translation>
    </message>
    <message>
        <source>This wallet has no password: anyone who has the file can read everything in it. The strong format encrypts the whole wallet under a password.</source>
        <translation>Ce portefeuille n&apos;a pas de mot de passe&#xa0;: quiconque a le fichier peut tout y lire. Le format robuste chiffre tout le portefeuille avec un mot de passe.</translation>
    </message>
    <message>
        <source>Security...</source>
        <translation>Sécurité...</translation>
    </message>
    <message>
        <source>Do not show this again</source>
        <translation>Ne plus afficher</translation>
    </message>
    <message>
        <source>This wallet is locked</source>
        <translation>Ce portefeuille est verrouillé</translation>
    </message>
    <message>
        <source>The whole wallet is encrypted. Give its password to see it again.</source>
        <translation>Tout le portefeuille est chiffré. Saisissez son mot de passe pour le revoir.</translation>
    </message>
    <message>
        <source>What you had open is kept as it was and comes back with the password.</source>
        <translation>Ce que vous aviez ouvert est conservé tel quel et revient avec le mot de passe.</translation>
    </message>
    <message>
        <source>Unlock...</source>
        <translation>Déverrouiller...</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Déverrouiller</translation>
    </message>
</context>
<context>
    <name>ViewTexts</name>
    <message>
        <source>Up</source>
        <translation>Remonter</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modifié</translation>
    </message>
</context>
</TS>
