<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>CAppAboutDlg</name>
    <message>
        <source>About Keldra</source>
        <translation>Про програму Keldra</translation>
    </message>
    <message>
        <source>Your cards and passwords,
kept in one sealed wallet.</source>
        <translation>Ваші картки й паролі
в одному надійно замкненому гаманці.</translation>
    </message>
    <message>
        <source>Opens in the browser</source>
        <translation>Відкривається в браузері</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
</context>
<context>
    <name>CCardCopyCommands</name>
    <message>
        <source>Nothing to copy: no card is selected</source>
        <translation>Нічого копіювати: картку не вибрано</translation>
    </message>
    <message>
        <source>Nothing to copy: &quot;%1&quot; has no password or PIN</source>
        <translation>Нічого копіювати: у «%1» немає пароля чи PIN-коду</translation>
    </message>
    <message>
        <source>Nothing to copy: &quot;%1&quot; has no user name or number</source>
        <translation>Нічого копіювати: у «%1» немає імені користувача чи номера</translation>
    </message>
    <message>
        <source>Nothing to open: no card is selected</source>
        <translation>Нічого відкрити: картку не вибрано</translation>
    </message>
    <message>
        <source>Nothing to open: &quot;%1&quot; has no web or mail address</source>
        <translation>Нічого відкрити: у «%1» немає вебадреси чи адреси пошти</translation>
    </message>
    <message>
        <source>Nothing to copy: &quot;%1&quot; has no one-time code</source>
        <translation>Нічого копіювати: у «%1» немає одноразового коду</translation>
    </message>
    <message>
        <source>One-time code</source>
        <translation>Одноразовий код</translation>
    </message>
</context>
<context>
    <name>CCardFreeFormShow</name>
    <message>
        <source>Small</source>
        <translation>Дрібний</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Великий</translation>
    </message>
</context>
<context>
    <name>CCardKindPage</name>
    <message>
        <source>Notes</source>
        <translation>Нотатки</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Дрібний</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Великий</translation>
    </message>
</context>
<context>
    <name>CCardMedia</name>
    <message>
        <source>Top left</source>
        <translation>Угорі ліворуч</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Угорі</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>Угорі праворуч</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Ліворуч</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Праворуч</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>Унизу ліворуч</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Унизу</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Унизу праворуч</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Мозаїкою</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Зображення</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Зв’язати</translation>
    </message>
    <message>
        <source>Unlink </source>
        <translation>Відв’язати </translation>
    </message>
    <message>
        <source>Unlink picture</source>
        <translation>Відв’язати зображення</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>Розташування</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Грати</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Play On Open</source>
        <translation>Грати під час відкриття</translation>
    </message>
    <message>
        <source>Unlink sound</source>
        <translation>Відв’язати звук</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Змінити</translation>
    </message>
    <message>
        <source>Change picture</source>
        <translation>Змінити зображення</translation>
    </message>
    <message>
        <source>Link picture</source>
        <translation>Зв’язати зображення</translation>
    </message>
    <message>
        <source>Change sound</source>
        <translation>Змінити звук</translation>
    </message>
    <message>
        <source>Link sound</source>
        <translation>Зв’язати звук</translation>
    </message>
</context>
<context>
    <name>CCardProperties</name>
    <message>
        <source>Colors</source>
        <translation>Кольори</translation>
    </message>
    <message>
        <source>Card Color</source>
        <translation>Колір картки</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Колір тексту</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>Show Icon</source>
        <translation>Показувати значок</translation>
    </message>
    <message>
        <source>Hiddens</source>
        <translation>Приховані поля</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показати</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Приховати</translation>
    </message>
</context>
<context>
    <name>CCardSheet</name>
    <message>
        <source>Card pages</source>
        <translation>Сторінки картки</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Властивості</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Медіа</translation>
    </message>
    <message>
        <source>Set up one-time code...</source>
        <translation>Налаштувати одноразовий код...</translation>
    </message>
    <message>
        <source>Set up one-time code</source>
        <translation>Налаштувати одноразовий код</translation>
    </message>
</context>
<context>
    <name>CCardView</name>
    <message>
        <source>Card</source>
        <translation>Картка</translation>
    </message>
</context>
<context>
    <name>CCreateCategoryDlg</name>
    <message>
        <source>Change</source>
        <translation>Змінити</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Шифрувати</translation>
    </message>
    <message>
        <source>Change default card icon</source>
        <translation>Змінити значок типової картки</translation>
    </message>
    <message>
        <source>Change category icon</source>
        <translation>Змінити значок категорії</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Назва:</translation>
    </message>
    <message>
        <source>Default Card:</source>
        <translation>Типова картка:</translation>
    </message>
    <message>
        <source>Category Icon:</source>
        <translation>Значок категорії:</translation>
    </message>
</context>
<context>
    <name>CEnterPasswordDlg</name>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Enter password:</source>
        <translation>Введіть пароль:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Підтвердьте пароль:</translation>
    </message>
    <message>
        <source>Old password:</source>
        <translation>Старий пароль:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Новий пароль:</translation>
    </message>
    <message>
        <source>For the wallet “%1”
in %2</source>
        <translation>Для гаманця «%1»
у %2</translation>
    </message>
</context>
<context>
    <name>CFloatEdit</name>
    <message>
        <source>The number must be smaller than %f</source>
        <translation>Число має бути меншим за %f</translation>
    </message>
    <message>
        <source>The number must be greater than %f</source>
        <translation>Число має бути більшим за %f</translation>
    </message>
</context>
<context>
    <name>CGeneratorOptions</name>
    <message>
        <source>&amp;Digits (0-9)</source>
        <translation>&amp;Цифри (0-9)</translation>
    </message>
    <message>
        <source>Lo&amp;wer-case letters (a-z)</source>
        <translation>&amp;Малі літери (a-z)</translation>
    </message>
    <message>
        <source>&amp;Upper-case letters (A-Z)</source>
        <translation>&amp;Великі літери (A-Z)</translation>
    </message>
    <message>
        <source>&amp;Symbols (!#%...)</source>
        <translation>&amp;Символи (!#%...)</translation>
    </message>
    <message>
        <source>PIN generator options</source>
        <translation>Параметри генератора PIN-коду</translation>
    </message>
    <message>
        <source>Password generator options</source>
        <translation>Параметри генератора паролів</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>&amp;Пароль</translation>
    </message>
    <message>
        <source>Pass&amp;phrase</source>
        <translation>Парольна &amp;фраза</translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <translation>&amp;Довжина:</translation>
    </message>
    <message>
        <source>Leave out &amp;look-alikes (0 O o I l 1 |)</source>
        <translation>&amp;Без схожих символів (0 O o I l 1 |)</translation>
    </message>
    <message>
        <source>&amp;Words:</source>
        <translation>С&amp;лів:</translation>
    </message>
</context>
<context>
    <name>CHealthReportDlg</name>
    <message numerus="yes">
        <source>%n cards checked: %1.</source>
        <translation>
            <numerusform>Перевірено %n картку: %1.</numerusform>
            <numerusform>Перевірено %n картки: %1.</numerusform>
            <numerusform>Перевірено %n карток: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n findings</source>
        <translation>
            <numerusform>%n знахідка</numerusform>
            <numerusform>%n знахідки</numerusform>
            <numerusform>%n знахідок</numerusform>
        </translation>
    </message>
    <message>
        <source>Breaches were not looked up: choose a breach list or turn on the online lookup.</source>
        <translation>Витоки не перевірялися: виберіть список витоків або ввімкніть перевірку в мережі.</translation>
    </message>
    <message>
        <source>Breaches were looked up online at %1.</source>
        <translation>Витоки перевірено в мережі через %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n cards of locked categories were not checked (they open with the wallet&apos;s password).</source>
        <translation>
            <numerusform>%n картку заблокованих категорій не перевірено (вони відкриваються паролем гаманця).</numerusform>
            <numerusform>%n картки заблокованих категорій не перевірено (вони відкриваються паролем гаманця).</numerusform>
            <numerusform>%n карток заблокованих категорій не перевірено (вони відкриваються паролем гаманця).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Keldra Help</source>
        <translation>Довідка Keldra</translation>
    </message>
    <message>
        <source>Search the help</source>
        <translation>Пошук у довідці</translation>
    </message>
    <message numerus="yes">
        <source>%n places</source>
        <translation>
            <numerusform>%n місце</numerusform>
            <numerusform>%n місця</numerusform>
            <numerusform>%n місць</numerusform>
        </translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Розділи довідки</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Текст довідки</translation>
    </message>
    <message>
        <source>Open in the &amp;Desktop&apos;s Viewer</source>
        <translation>Відкрити в &amp;переглядачі стільниці</translation>
    </message>
    <message>
        <source>%1(1) manual page</source>
        <translation>Сторінка посібника %1(1)</translation>
    </message>
    <message>
        <source>The help files are not installed (looked in %1).</source>
        <translation>Файли довідки не встановлено (шукали в %1).</translation>
    </message>
    <message>
        <source>No help found</source>
        <translation>Довідку не знайдено</translation>
    </message>
    <message>
        <source>1 place</source>
        <translation>1 місце</translation>
    </message>
</context>
<context>
    <name>CImportSummaryDlg</name>
    <message>
        <source>Summary</source>
        <translation>Підсумок</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
</context>
<context>
    <name>CInputLimit</name>
    <message>
        <source>This field takes at most 1 character: the rest was left out.</source>
        <translation>Це поле вміщує не більше 1 символу: решту відкинуто.</translation>
    </message>
    <message numerus="yes">
        <source>This field takes at most %n characters: the rest was left out.</source>
        <translation>
            <numerusform>Це поле вміщує не більше %n символу: решту відкинуто.</numerusform>
            <numerusform>Це поле вміщує не більше %n символів: решту відкинуто.</numerusform>
            <numerusform>Це поле вміщує не більше %n символів: решту відкинуто.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters, more than the %1 the Windows program&apos;s editor takes: kept whole.</source>
        <translation>
            <numerusform>%n символ, більше, ніж %1 у редакторі програми для Windows: збережено повністю.</numerusform>
            <numerusform>%n символи, більше, ніж %1 у редакторі програми для Windows: збережено повністю.</numerusform>
            <numerusform>%n символів, більше, ніж %1 у редакторі програми для Windows: збережено повністю.</numerusform>
        </translation>
    </message>
    <message>
        <source>Only digits go here.</source>
        <translation>Тут допустимі лише цифри.</translation>
    </message>
</context>
<context>
    <name>CLastOpenedFileDoesnotExistPrompt</name>
    <message>
        <source>Open Existing</source>
        <translation>Відкрити наявний</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>Створити новий</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Панель інструментів</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Категорії</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Картки</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Нотатки</translation>
    </message>
    <message>
        <source>Edit parent ca&amp;tegory</source>
        <translation>Змінити батьківську ка&amp;тегорію</translation>
    </message>
    <message>
        <source>Edit ca&amp;tegory</source>
        <translation>Змінити ка&amp;тегорію</translation>
    </message>
</context>
<context>
    <name>COptionsDlg</name>
    <message>
        <source>Incorrect attempts</source>
        <translation>Невдалі спроби</translation>
    </message>
    <message>
        <source>Lock for minutes</source>
        <translation>Блокування на хвилини</translation>
    </message>
    <message>
        <source>Minutes of inactivity</source>
        <translation>Хвилини бездіяльності</translation>
    </message>
    <message>
        <source>Prompt for password on open</source>
        <translation>Запитувати пароль під час відкриття</translation>
    </message>
    <message>
        <source>After </source>
        <translation>Через </translation>
    </message>
    <message>
        <source>Lock Wallet </source>
        <translation>Заблокувати гаманець </translation>
    </message>
    <message>
        <source>Close Wallet</source>
        <translation>Закрити гаманець</translation>
    </message>
    <message>
        <source>Lock for</source>
        <translation>Блокувати на</translation>
    </message>
    <message>
        <source>minutes inactivity</source>
        <translation>хв бездіяльності</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>хв</translation>
    </message>
    <message>
        <source>incorrect attempts</source>
        <translation>невдалих спроб</translation>
    </message>
    <message>
        <source>&amp;Language (from the next start):</source>
        <translation>&amp;Мова (з наступного запуску):</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Мова системи</translation>
    </message>
</context>
<context>
    <name>COtpCodeBar</name>
    <message>
        <source>One-time code</source>
        <translation>Одноразовий код</translation>
    </message>
    <message>
        <source>%1, %2 seconds left</source>
        <translation>%1, лишилося %2 с</translation>
    </message>
</context>
<context>
    <name>COtpSetupDlg</name>
    <message>
        <source>Set Up One-Time Code</source>
        <translation>Налаштування одноразового коду</translation>
    </message>
    <message>
        <source>Paste the code&apos;s otpauth:// URI or its base32 secret, or read the QR code from a picture of it.</source>
        <translation>Вставте URI коду otpauth:// або його секрет у base32 чи прочитайте QR-код із зображення.</translation>
    </message>
    <message>
        <source>Key URI or secret:</source>
        <translation>URI ключа або секрет:</translation>
    </message>
    <message>
        <source>Read QR Code from Picture...</source>
        <translation>Прочитати QR-код із зображення...</translation>
    </message>
    <message>
        <source>Show as QR code, to scan with a phone</source>
        <translation>Показати QR-код для сканування телефоном</translation>
    </message>
    <message>
        <source>Remove Code</source>
        <translation>Вилучити код</translation>
    </message>
    <message>
        <source>The picture shows no QR code that can be read.</source>
        <translation>На зображенні немає придатного для читання QR-коду.</translation>
    </message>
    <message>
        <source>The file is not a picture that can be read.</source>
        <translation>Файл не є придатним для читання зображенням.</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif);;All files (*)</source>
        <translation>Зображення (*.png *.jpg *.jpeg *.bmp *.gif);;Усі файли (*)</translation>
    </message>
    <message>
        <source>A time-based code of %1 digits every %2 seconds (%3)</source>
        <translation>Код за часом: %1 цифр кожні %2 с (%3)</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <translation>%1 для %2</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>QR-код</translation>
    </message>
</context>
<context>
    <name>CQtAppDialogs</name>
    <message>
        <source>Keldra (*.wal);;All Files (*)</source>
        <translation>Keldra (*.wal);;Усі файли (*)</translation>
    </message>
    <message>
        <source>Keldra files (*.wal)</source>
        <translation>Файли Keldra (*.wal)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Зберегти як</translation>
    </message>
    <message>
        <source>Folder of the new wallet</source>
        <translation>Тека нового гаманця</translation>
    </message>
</context>
<context>
    <name>CQuickSearch</name>
    <message>
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
</context>
<context>
    <name>CQuickSearchField</name>
    <message>
        <source>Clear the search</source>
        <translation>Очистити пошук</translation>
    </message>
</context>
<context>
    <name>CQuickSearchView</name>
    <message>
        <source>Search results</source>
        <translation>Результати пошуку</translation>
    </message>
</context>
<context>
    <name>CSecretFieldRow</name>
    <message>
        <source>Generate</source>
        <translation>Створити</translation>
    </message>
    <message>
        <source>Generator options for the PIN</source>
        <translation>Параметри генератора PIN-коду</translation>
    </message>
    <message>
        <source>Generator options for the password</source>
        <translation>Параметри генератора пароля</translation>
    </message>
    <message numerus="yes">
        <source>Strength: %n bits</source>
        <translation>
            <numerusform>Стійкість: %n біт</numerusform>
            <numerusform>Стійкість: %n біти</numerusform>
            <numerusform>Стійкість: %n біт</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No passphrase of %n words fits in %1 characters</source>
        <translation>
            <numerusform>Парольна фраза з %n слова не вміщується в %1 символів</numerusform>
            <numerusform>Парольна фраза з %n слів не вміщується в %1 символів</numerusform>
            <numerusform>Парольна фраза з %n слів не вміщується в %1 символів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fill the field with a random passphrase of %n words</source>
        <translation>
            <numerusform>Заповнити поле випадковою парольною фразою з %n слова</numerusform>
            <numerusform>Заповнити поле випадковою парольною фразою з %n слів</numerusform>
            <numerusform>Заповнити поле випадковою парольною фразою з %n слів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fill the field with a random PIN of %n characters</source>
        <translation>
            <numerusform>Заповнити поле випадковим PIN-кодом з %n символу</numerusform>
            <numerusform>Заповнити поле випадковим PIN-кодом з %n символів</numerusform>
            <numerusform>Заповнити поле випадковим PIN-кодом з %n символів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fill the field with a random password of %n characters</source>
        <translation>
            <numerusform>Заповнити поле випадковим паролем з %n символу</numerusform>
            <numerusform>Заповнити поле випадковим паролем з %n символів</numerusform>
            <numerusform>Заповнити поле випадковим паролем з %n символів</numerusform>
        </translation>
    </message>
    <message>
        <source>Hide the PIN</source>
        <translation>Приховати PIN-код</translation>
    </message>
    <message>
        <source>Hide the password</source>
        <translation>Приховати пароль</translation>
    </message>
    <message>
        <source>Show the PIN</source>
        <translation>Показати PIN-код</translation>
    </message>
    <message>
        <source>Show the password</source>
        <translation>Показати пароль</translation>
    </message>
</context>
<context>
    <name>CSelectCardDlg</name>
    <message>
        <source>Card types</source>
        <translation>Види карток</translation>
    </message>
</context>
<context>
    <name>CSelectIconDlg</name>
    <message>
        <source>Select Icon</source>
        <translation>Вибір значка</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Значки</translation>
    </message>
</context>
<context>
    <name>CShowCardDialog</name>
    <message>
        <source>Notes</source>
        <translation>Нотатки</translation>
    </message>
</context>
<context>
    <name>CWelcomePage</name>
    <message>
        <source>Welcome to Keldra</source>
        <translation>Ласкаво просимо до Keldra</translation>
    </message>
    <message>
        <source>Keldra keeps your passwords, bank and credit cards, identity papers and notes in a wallet: one file, encrypted with a password only you know. How would you like to start?</source>
        <translation>Keldra зберігає ваші паролі, банківські та кредитні картки, документи й нотатки в гаманці — одному файлі, зашифрованому паролем, який знаєте лише ви. З чого почнемо?</translation>
    </message>
    <message>
        <source>My Wallet</source>
        <translation>Мій гаманець</translation>
    </message>
    <message>
        <source>Create a new wallet</source>
        <translation>Створити новий гаманець</translation>
    </message>
    <message>
        <source>An empty wallet in your documents folder, encrypted with a password you choose.</source>
        <translation>Порожній гаманець у теці документів, зашифрований вибраним вами паролем.</translation>
    </message>
    <message>
        <source>Open an existing wallet</source>
        <translation>Відкрити наявний гаманець</translation>
    </message>
    <message>
        <source>A wallet file (.wal) you already have, also one the Windows program made.</source>
        <translation>Наявний файл гаманця (.wal), зокрема створений програмою для Windows.</translation>
    </message>
    <message>
        <source>Import from another password manager</source>
        <translation>Імпорт з іншого менеджера паролів</translation>
    </message>
    <message>
        <source>An export of KeePass or KeePassXC, Bitwarden, Chrome or Firefox, into a new wallet.</source>
        <translation>Експорт KeePass чи KeePassXC, Bitwarden, Chrome або Firefox — у новий гаманець.</translation>
    </message>
    <message>
        <source>A new wallet</source>
        <translation>Новий гаманець</translation>
    </message>
    <message>
        <source>A new wallet with what you import</source>
        <translation>Новий гаманець з імпортованими даними</translation>
    </message>
    <message>
        <source>The whole wallet is encrypted with this password. Keep it safe: without it nobody can open the wallet, not even you.</source>
        <translation>Увесь гаманець шифрується цим паролем. Бережіть його: без нього ніхто не відкриє гаманець, навіть ви.</translation>
    </message>
    <message>
        <source>The wallet needs a name.</source>
        <translation>Гаманець повинен мати назву.</translation>
    </message>
    <message>
        <source>A wallet&apos;s name cannot hold &quot;/&quot;.</source>
        <translation>Назва гаманця не може містити «/».</translation>
    </message>
    <message>
        <source>Type the wallet&apos;s password twice.</source>
        <translation>Введіть пароль гаманця двічі.</translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation>Паролі не збігаються.</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>слабкий</translation>
    </message>
    <message>
        <source>fair</source>
        <translation>середній</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>стійкий</translation>
    </message>
    <message>
        <source>Other folder...</source>
        <translation>Інша тека...</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Create wallet</source>
        <translation>Створити гаманець</translation>
    </message>
    <message>
        <source>Wallet &amp;name:</source>
        <translation>&amp;Назва гаманця:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Файл:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Пароль:</translation>
    </message>
    <message>
        <source>&amp;Confirm password:</source>
        <translation>П&amp;ідтвердження:</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>Стійкість:</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Стійкість</translation>
    </message>
    <message>
        <source>Import: %1</source>
        <translation>Імпорт: %1</translation>
    </message>
    <message>
        <source>Create wallet and import</source>
        <translation>Створити гаманець та імпортувати</translation>
    </message>
    <message>
        <source>%1 bits, %2</source>
        <translation>%1 біт, %2</translation>
    </message>
</context>
<context>
    <name>CardDisplay</name>
    <message>
        <source>Call this number if card is lost:</source>
        <translation>У разі втрати картки дзвонити:</translation>
    </message>
    <message>
        <source>Expires : </source>
        <translation>Дійсна до : </translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>Показати пароль</translation>
    </message>
    <message>
        <source>Hide Password</source>
        <translation>Приховати пароль</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показати</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Приховати</translation>
    </message>
    <message>
        <source> Account</source>
        <translation> рахунок</translation>
    </message>
    <message>
        <source>Sort Code : </source>
        <translation>Код банку : </translation>
    </message>
    <message>
        <source>SWIFT : </source>
        <translation>SWIFT : </translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Телефон:</translation>
    </message>
    <message>
        <source>Access Number : </source>
        <translation>Номер доступу : </translation>
    </message>
    <message>
        <source>Card Number : </source>
        <translation>Номер картки : </translation>
    </message>
    <message>
        <source>Call if card is lost: </source>
        <translation>Якщо втрачено, дзвонити: </translation>
    </message>
    <message>
        <source>Licence Number : </source>
        <translation>Держномер : </translation>
    </message>
    <message>
        <source>Expires On  : </source>
        <translation>Дійсне до  : </translation>
    </message>
    <message>
        <source>Vehicle Number : </source>
        <translation>Номер кузова : </translation>
    </message>
    <message>
        <source>Cylinders : </source>
        <translation>Циліндри : </translation>
    </message>
    <message>
        <source>Insurance Company : </source>
        <translation>Страховик : </translation>
    </message>
    <message>
        <source>Policy Number : </source>
        <translation>Номер поліса : </translation>
    </message>
    <message>
        <source>Insurance Phone : </source>
        <translation>Телефон страховика : </translation>
    </message>
    <message>
        <source>Insurance Expired On: </source>
        <translation>Страховка до: </translation>
    </message>
    <message>
        <source>Suit : </source>
        <translation>Костюм : </translation>
    </message>
    <message>
        <source>Waist : </source>
        <translation>Талія : </translation>
    </message>
    <message>
        <source>Inseam : </source>
        <translation>Довжина штанів : </translation>
    </message>
    <message>
        <source>Shoe : </source>
        <translation>Взуття : </translation>
    </message>
    <message>
        <source>Pants : </source>
        <translation>Штани : </translation>
    </message>
    <message>
        <source>Shirt : </source>
        <translation>Сорочка : </translation>
    </message>
    <message>
        <source>Skirt : </source>
        <translation>Спідниця : </translation>
    </message>
    <message>
        <source>Neck : </source>
        <translation>Комір : </translation>
    </message>
    <message>
        <source>Glove : </source>
        <translation>Рукавички : </translation>
    </message>
    <message>
        <source>Work Phone : </source>
        <translation>Робочий тел. : </translation>
    </message>
    <message>
        <source>Home Phone : </source>
        <translation>Домашній тел. : </translation>
    </message>
    <message>
        <source>Fax : </source>
        <translation>Факс : </translation>
    </message>
    <message>
        <source>Lock : </source>
        <translation>Замок : </translation>
    </message>
    <message>
        <source>Location : </source>
        <translation>Місце : </translation>
    </message>
    <message>
        <source>License Number : </source>
        <translation>Номер посвідчення : </translation>
    </message>
    <message>
        <source>State/City/Location: </source>
        <translation>Область/місто/місце: </translation>
    </message>
    <message>
        <source>Date Issued : </source>
        <translation>Видано : </translation>
    </message>
    <message>
        <source>Expiration Date : </source>
        <translation>Дійсне до : </translation>
    </message>
    <message>
        <source>Emergency Numbers</source>
        <translation>Екстрені номери</translation>
    </message>
    <message>
        <source>Fire : </source>
        <translation>Пожежна : </translation>
    </message>
    <message>
        <source>Ambulance : </source>
        <translation>Швидка : </translation>
    </message>
    <message>
        <source>Police : </source>
        <translation>Поліція : </translation>
    </message>
    <message>
        <source>Doctor : </source>
        <translation>Лікар : </translation>
    </message>
    <message>
        <source>Poison : </source>
        <translation>Токсикологія : </translation>
    </message>
    <message>
        <source> : </source>
        <translation> : </translation>
    </message>
    <message>
        <source>Id Number : </source>
        <translation>Номер : </translation>
    </message>
    <message>
        <source>Group : </source>
        <translation>Група : </translation>
    </message>
    <message>
        <source>Plan : </source>
        <translation>Програма : </translation>
    </message>
    <message>
        <source>Telephone : </source>
        <translation>Телефон : </translation>
    </message>
    <message>
        <source>Plan Sponsor : </source>
        <translation>Страхувальник : </translation>
    </message>
    <message>
        <source>Type : </source>
        <translation>Вид : </translation>
    </message>
    <message>
        <source>Expires On : </source>
        <translation>Дійсне до : </translation>
    </message>
    <message>
        <source>Doctor name : </source>
        <translation>Лікар : </translation>
    </message>
    <message>
        <source>Doctor phone : </source>
        <translation>Телефон лікаря : </translation>
    </message>
    <message>
        <source>Base Curve </source>
        <translation>Кривизна </translation>
    </message>
    <message>
        <source>Diameter </source>
        <translation>Діаметр </translation>
    </message>
    <message>
        <source>Power </source>
        <translation>Оптична сила </translation>
    </message>
    <message>
        <source>Left </source>
        <translation>Лів. </translation>
    </message>
    <message>
        <source>Right </source>
        <translation>Пр. </translation>
    </message>
    <message>
        <source>Pupil: </source>
        <translation>Міжзіничне: </translation>
    </message>
    <message>
        <source>IdNumber : </source>
        <translation>Номер : </translation>
    </message>
    <message>
        <source>ExpiresOn : </source>
        <translation>Дійсне до : </translation>
    </message>
    <message>
        <source>Type </source>
        <translation>Тип </translation>
    </message>
    <message>
        <source>State Code </source>
        <translation>Країна </translation>
    </message>
    <message>
        <source>Passport No </source>
        <translation>Номер паспорта </translation>
    </message>
    <message>
        <source>Surname </source>
        <translation>Прізвище </translation>
    </message>
    <message>
        <source>Given Names : </source>
        <translation>Ім’я : </translation>
    </message>
    <message>
        <source>Nationality : </source>
        <translation>Громадянство : </translation>
    </message>
    <message>
        <source>Sex : </source>
        <translation>Стать : </translation>
    </message>
    <message>
        <source>Date Of Birth: </source>
        <translation>Дата народж.: </translation>
    </message>
    <message>
        <source>Birth Place: </source>
        <translation>Місце народж.: </translation>
    </message>
    <message>
        <source>Date Of Issue : </source>
        <translation>Дата видачі : </translation>
    </message>
    <message>
        <source>Date Of Expiry : </source>
        <translation>Дійсний до : </translation>
    </message>
    <message>
        <source>System : </source>
        <translation>Система : </translation>
    </message>
    <message>
        <source>Username : </source>
        <translation>Користувач : </translation>
    </message>
    <message>
        <source>Access Info : </source>
        <translation>Доступ : </translation>
    </message>
    <message>
        <source>Drug Name : </source>
        <translation>Препарат : </translation>
    </message>
    <message>
        <source>Amount : </source>
        <translation>Доза : </translation>
    </message>
    <message>
        <source>When To Take : </source>
        <translation>Прийом : </translation>
    </message>
    <message>
        <source>Brand : </source>
        <translation>Марка : </translation>
    </message>
    <message>
        <source>Purchase Date : </source>
        <translation>Дата купівлі : </translation>
    </message>
    <message>
        <source>Pharmacy : </source>
        <translation>Аптека : </translation>
    </message>
    <message>
        <source>Doctors Phone : </source>
        <translation>Телефон лікаря : </translation>
    </message>
    <message>
        <source>Serial Number : </source>
        <translation>Серійний номер : </translation>
    </message>
    <message>
        <source>Model Number : </source>
        <translation>Номер моделі : </translation>
    </message>
    <message>
        <source>Purchase Location : </source>
        <translation>Де куплено : </translation>
    </message>
    <message>
        <source>Social Security</source>
        <translation>Соціальне страхування</translation>
    </message>
    <message>
        <source>Manufacturer : </source>
        <translation>Виробник : </translation>
    </message>
    <message>
        <source>Version : </source>
        <translation>Версія : </translation>
    </message>
    <message>
        <source>Purchased Form : </source>
        <translation>Де куплено : </translation>
    </message>
    <message>
        <source>Play : </source>
        <translation>Прослухати : </translation>
    </message>
    <message>
        <source>Delete It : </source>
        <translation>Видалити : </translation>
    </message>
    <message>
        <source>Save : </source>
        <translation>Зберегти : </translation>
    </message>
    <message>
        <source>Record : </source>
        <translation>Записати : </translation>
    </message>
    <message>
        <source>Next : </source>
        <translation>Наступне : </translation>
    </message>
    <message>
        <source>Prev : </source>
        <translation>Попереднє : </translation>
    </message>
    <message>
        <source>Rewind : </source>
        <translation>Назад : </translation>
    </message>
    <message>
        <source>FFwd : </source>
        <translation>Уперед : </translation>
    </message>
    <message>
        <source>Help : </source>
        <translation>Довідка : </translation>
    </message>
    <message>
        <source>Password : </source>
        <translation>Пароль : </translation>
    </message>
    <message>
        <source>Voter Number : </source>
        <translation>Номер виборця : </translation>
    </message>
    <message>
        <source>Ward : </source>
        <translation>Округ : </translation>
    </message>
    <message>
        <source>Precinct : </source>
        <translation>Дільниця : </translation>
    </message>
    <message>
        <source>Issue Date : </source>
        <translation>Видано : </translation>
    </message>
    <message>
        <source>Voting Location : </source>
        <translation>Місце голосування : </translation>
    </message>
    <message>
        <source>Congress : </source>
        <translation>Конгрес : </translation>
    </message>
    <message>
        <source>State</source>
        <translation>Штат</translation>
    </message>
    <message>
        <source>Senate</source>
        <translation>Сенат</translation>
    </message>
    <message>
        <source>Representative</source>
        <translation>Представник</translation>
    </message>
    <message>
        <source>Site Name : </source>
        <translation>Сайт : </translation>
    </message>
    <message>
        <source>URL : </source>
        <translation>URL : </translation>
    </message>
    <message>
        <source>Show Pin</source>
        <translation>Показати PIN</translation>
    </message>
    <message>
        <source>Hide Pin</source>
        <translation>Приховати PIN</translation>
    </message>
</context>
<context>
    <name>CardEditor</name>
    <message>
        <source>Card Name:</source>
        <translation>Назва:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Нотатки:</translation>
    </message>
    <message>
        <source>Bank Name:</source>
        <translation>Банк:</translation>
    </message>
    <message>
        <source>Account Number:</source>
        <translation>Номер рахунку:</translation>
    </message>
    <message>
        <source>Account Type:</source>
        <translation>Вид рахунку:</translation>
    </message>
    <message>
        <source>PIN Number:</source>
        <translation>PIN-код:</translation>
    </message>
    <message>
        <source>Phone Number:</source>
        <translation>Телефон:</translation>
    </message>
    <message>
        <source>Sort Code:</source>
        <translation>Код банку:</translation>
    </message>
    <message>
        <source>SWIFT Code:</source>
        <translation>Код SWIFT:</translation>
    </message>
    <message>
        <source>Person Name:</source>
        <translation>Ім’я:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>Card Provider:</source>
        <translation>Оператор картки:</translation>
    </message>
    <message>
        <source>Access Number:</source>
        <translation>Номер доступу:</translation>
    </message>
    <message>
        <source>Card Number:</source>
        <translation>Номер картки:</translation>
    </message>
    <message>
        <source>Number To Call If Card Is Lost:</source>
        <translation>Дзвонити в разі втрати картки:</translation>
    </message>
    <message>
        <source>Make:</source>
        <translation>Марка:</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Модель:</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Рік:</translation>
    </message>
    <message>
        <source>Cylinders:</source>
        <translation>Циліндри:</translation>
    </message>
    <message>
        <source>License Number:</source>
        <translation>Держномер:</translation>
    </message>
    <message>
        <source>Expires On:</source>
        <translation>Дійсне до:</translation>
    </message>
    <message>
        <source>Vehicle Number:</source>
        <translation>Номер кузова:</translation>
    </message>
    <message>
        <source>Insurance Company:</source>
        <translation>Страхова компанія:</translation>
    </message>
    <message>
        <source>Policy Number:</source>
        <translation>Номер поліса:</translation>
    </message>
    <message>
        <source>Insurance Phone:</source>
        <translation>Телефон страховика:</translation>
    </message>
    <message>
        <source>Insurance Expires On:</source>
        <translation>Страховка до:</translation>
    </message>
    <message>
        <source>Size For:</source>
        <translation>Чиї розміри:</translation>
    </message>
    <message>
        <source>Suit:</source>
        <translation>Костюм:</translation>
    </message>
    <message>
        <source>Waist:</source>
        <translation>Талія:</translation>
    </message>
    <message>
        <source>Inseam:</source>
        <translation>Довжина штанів:</translation>
    </message>
    <message>
        <source>Shoe:</source>
        <translation>Взуття:</translation>
    </message>
    <message>
        <source>Pants:</source>
        <translation>Штани:</translation>
    </message>
    <message>
        <source>Skirt:</source>
        <translation>Спідниця:</translation>
    </message>
    <message>
        <source>Shirt:</source>
        <translation>Сорочка:</translation>
    </message>
    <message>
        <source>Neck:</source>
        <translation>Комір:</translation>
    </message>
    <message>
        <source>Glove:</source>
        <translation>Рукавички:</translation>
    </message>
    <message>
        <source>Lock:</source>
        <translation>Замок:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Місце:</translation>
    </message>
    <message>
        <source>Combination:</source>
        <translation>Комбінація:</translation>
    </message>
    <message>
        <source>Card name:</source>
        <translation>Назва:</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Ім’я:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Прізвище:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Посада:</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>Компанія:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Ел. пошта:</translation>
    </message>
    <message>
        <source>Work Phone:</source>
        <translation>Робочий тел.:</translation>
    </message>
    <message>
        <source>Home Phone:</source>
        <translation>Домашній тел.:</translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation>Факс:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Адреса:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Місто:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Область:</translation>
    </message>
    <message>
        <source>ZIP:</source>
        <translation>Індекс:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Країна:</translation>
    </message>
    <message>
        <source>Card type:</source>
        <translation>Тип картки:</translation>
    </message>
    <message>
        <source>Expiration date:</source>
        <translation>Дійсна до:</translation>
    </message>
    <message>
        <source>Cardholder:</source>
        <translation>Власник картки:</translation>
    </message>
    <message>
        <source>Number to Call If Card Is lost Or Stolen:</source>
        <translation>Дзвонити в разі втрати чи крадіжки:</translation>
    </message>
    <message>
        <source>Driver&apos;s License Number:</source>
        <translation>Номер посвідчення водія:</translation>
    </message>
    <message>
        <source>State/City/Location:</source>
        <translation>Область/місто/місце:</translation>
    </message>
    <message>
        <source>Date Issued:</source>
        <translation>Дата видачі:</translation>
    </message>
    <message>
        <source>Expiration Date:</source>
        <translation>Дійсне до:</translation>
    </message>
    <message>
        <source>Fire:</source>
        <translation>Пожежна:</translation>
    </message>
    <message>
        <source>Ambulance:</source>
        <translation>Швидка:</translation>
    </message>
    <message>
        <source>Police:</source>
        <translation>Поліція:</translation>
    </message>
    <message>
        <source>Doctor:</source>
        <translation>Лікар:</translation>
    </message>
    <message>
        <source>Poison:</source>
        <translation>Токсикологія:</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Шрифт:</translation>
    </message>
    <message>
        <source>ID Number:</source>
        <translation>Номер:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Група:</translation>
    </message>
    <message>
        <source>Plan:</source>
        <translation>Програма:</translation>
    </message>
    <message>
        <source>Phone Number :</source>
        <translation>Телефон :</translation>
    </message>
    <message>
        <source>Plan Sponsor:</source>
        <translation>Страхувальник:</translation>
    </message>
    <message>
        <source>Card Title:</source>
        <translation>Заголовок картки:</translation>
    </message>
    <message>
        <source>Country or Organization:</source>
        <translation>Країна чи організація:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Назва:</translation>
    </message>
    <message>
        <source>Policy No:</source>
        <translation>Номер поліса:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Вид:</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Телефон:</translation>
    </message>
    <message>
        <source>Lens Type:</source>
        <translation>Тип лінз:</translation>
    </message>
    <message>
        <source>R. eye:</source>
        <translation>Праве око:</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Сила:</translation>
    </message>
    <message>
        <source>Base Curve:</source>
        <translation>Кривизна:</translation>
    </message>
    <message>
        <source>Diam.:</source>
        <translation>Діам.:</translation>
    </message>
    <message>
        <source>L. eye:</source>
        <translation>Ліве око:</translation>
    </message>
    <message>
        <source>Pupil Distance(mm.):</source>
        <translation>Міжзіничне (мм):</translation>
    </message>
    <message>
        <source>Doctor&apos;s Name:</source>
        <translation>Лікар:</translation>
    </message>
    <message>
        <source>Doctor&apos;s Phone #:</source>
        <translation>Телефон лікаря:</translation>
    </message>
    <message>
        <source>Library Name:</source>
        <translation>Бібліотека:</translation>
    </message>
    <message>
        <source>Library Card Number:</source>
        <translation>Номер читацького квитка:</translation>
    </message>
    <message>
        <source>Company (airline, hotel, rental agency):</source>
        <translation>Компанія (авіалінія, готель, прокат):</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>Телефон:</translation>
    </message>
    <message>
        <source>Expires on:</source>
        <translation>Дійсне до:</translation>
    </message>
    <message>
        <source>State Code:</source>
        <translation>Код країни:</translation>
    </message>
    <message>
        <source>Passport No:</source>
        <translation>Номер паспорта:</translation>
    </message>
    <message>
        <source>Surname:</source>
        <translation>Прізвище:</translation>
    </message>
    <message>
        <source>Given Names:</source>
        <translation>Ім’я:</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Стать:</translation>
    </message>
    <message>
        <source>Birth Date:</source>
        <translation>Дата народження:</translation>
    </message>
    <message>
        <source>Place of Birth:</source>
        <translation>Місце народження:</translation>
    </message>
    <message>
        <source>Nationality:</source>
        <translation>Громадянство:</translation>
    </message>
    <message>
        <source>Date of issue:</source>
        <translation>Дата видачі:</translation>
    </message>
    <message>
        <source>Date of expiration:</source>
        <translation>Дійсний до:</translation>
    </message>
    <message>
        <source>Authority:</source>
        <translation>Орган, що видав:</translation>
    </message>
    <message>
        <source>System:</source>
        <translation>Система:</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Ім’я користувача:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Access info (phone number or URL):</source>
        <translation>Доступ (телефон чи URL):</translation>
    </message>
    <message>
        <source>Drug Name:</source>
        <translation>Препарат:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Доза:</translation>
    </message>
    <message>
        <source>When To Take:</source>
        <translation>Прийом:</translation>
    </message>
    <message>
        <source>Brand:</source>
        <translation>Марка:</translation>
    </message>
    <message>
        <source>Purchase Date:</source>
        <translation>Дата купівлі:</translation>
    </message>
    <message>
        <source>Pharmacy:</source>
        <translation>Аптека:</translation>
    </message>
    <message>
        <source>Doctor&apos;s Phone No:</source>
        <translation>Телефон лікаря:</translation>
    </message>
    <message>
        <source>Product:</source>
        <translation>Виріб:</translation>
    </message>
    <message>
        <source>Serial No:</source>
        <translation>Серійний №:</translation>
    </message>
    <message>
        <source>Model No:</source>
        <translation>Модель №:</translation>
    </message>
    <message>
        <source>Purchase Location:</source>
        <translation>Де куплено:</translation>
    </message>
    <message>
        <source>SSN:</source>
        <translation>Номер:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Версія:</translation>
    </message>
    <message>
        <source>Manifacturer:</source>
        <translation>Виробник:</translation>
    </message>
    <message>
        <source>Purchased From:</source>
        <translation>Де куплено:</translation>
    </message>
    <message>
        <source>Access No:</source>
        <translation>Номер доступу:</translation>
    </message>
    <message>
        <source>Play:</source>
        <translation>Прослухати:</translation>
    </message>
    <message>
        <source>Next:</source>
        <translation>Наступне:</translation>
    </message>
    <message>
        <source>Prev:</source>
        <translation>Попереднє:</translation>
    </message>
    <message>
        <source>Record:</source>
        <translation>Записати:</translation>
    </message>
    <message>
        <source>FFwd:</source>
        <translation>Уперед:</translation>
    </message>
    <message>
        <source>Help:</source>
        <translation>Довідка:</translation>
    </message>
    <message>
        <source>Del:</source>
        <translation>Видалити:</translation>
    </message>
    <message>
        <source>Save:</source>
        <translation>Зберегти:</translation>
    </message>
    <message>
        <source>Rewind:</source>
        <translation>Назад:</translation>
    </message>
    <message>
        <source>Voter number:</source>
        <translation>Номер виборця:</translation>
    </message>
    <message>
        <source>Wand:</source>
        <translation>Округ:</translation>
    </message>
    <message>
        <source>Precinct:</source>
        <translation>Дільниця:</translation>
    </message>
    <message>
        <source>Issue date:</source>
        <translation>Дата видачі:</translation>
    </message>
    <message>
        <source>Voting location:</source>
        <translation>Місце голосування:</translation>
    </message>
    <message>
        <source>Congress:</source>
        <translation>Конгрес:</translation>
    </message>
    <message>
        <source>State Senate:</source>
        <translation>Сенат штату:</translation>
    </message>
    <message>
        <source>State Representative:</source>
        <translation>Представник штату:</translation>
    </message>
    <message>
        <source>Site Name:</source>
        <translation>Сайт:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Ім’я користувача:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Bank Account</source>
        <translation>Банківський рахунок</translation>
    </message>
    <message>
        <source>Birthday Card</source>
        <translation>День народження</translation>
    </message>
    <message>
        <source>Calling Card</source>
        <translation>Телефонна картка</translation>
    </message>
    <message>
        <source>Car Info</source>
        <translation>Автомобіль</translation>
    </message>
    <message>
        <source>Clothes Size</source>
        <translation>Розміри одягу</translation>
    </message>
    <message>
        <source>Combination Lock</source>
        <translation>Кодовий замок</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Контакт</translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation>Кредитна картка</translation>
    </message>
    <message>
        <source>Driver&apos;s License</source>
        <translation>Посвідчення водія</translation>
    </message>
    <message>
        <source>Driver License</source>
        <translation>Посвідчення водія</translation>
    </message>
    <message>
        <source>Emergensy Numbes</source>
        <translation>Екстрені номери</translation>
    </message>
    <message>
        <source>Emergency Numbers</source>
        <translation>Екстрені номери</translation>
    </message>
    <message>
        <source>Free form</source>
        <translation>Довільна форма</translation>
    </message>
    <message>
        <source>Free Form</source>
        <translation>Довільна форма</translation>
    </message>
    <message>
        <source>General purpose</source>
        <translation>Загальна</translation>
    </message>
    <message>
        <source>General Purpose</source>
        <translation>Загальна</translation>
    </message>
    <message>
        <source>Health numbers</source>
        <translation>Медичне страхування</translation>
    </message>
    <message>
        <source>Health Number</source>
        <translation>Медичне страхування</translation>
    </message>
    <message>
        <source>ID Card</source>
        <translation>Посвідчення особи</translation>
    </message>
    <message>
        <source>Insurance Policy</source>
        <translation>Страховий поліс</translation>
    </message>
    <message>
        <source>Lens prescription</source>
        <translation>Рецепт на лінзи</translation>
    </message>
    <message>
        <source>Lens Prescription</source>
        <translation>Рецепт на лінзи</translation>
    </message>
    <message>
        <source>Library card</source>
        <translation>Читацький квиток</translation>
    </message>
    <message>
        <source>Library Card</source>
        <translation>Читацький квиток</translation>
    </message>
    <message>
        <source>Membership info</source>
        <translation>Членство</translation>
    </message>
    <message>
        <source>Membership Info</source>
        <translation>Членство</translation>
    </message>
    <message>
        <source>Passport info</source>
        <translation>Паспорт</translation>
    </message>
    <message>
        <source>Passport Info</source>
        <translation>Паспорт</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Prescription</source>
        <translation>Рецепт</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Серійний номер</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Серійний номер</translation>
    </message>
    <message>
        <source>Social Security Number</source>
        <translation>Номер соцстрахування</translation>
    </message>
    <message>
        <source>Software Serial Number</source>
        <translation>Ключ програми</translation>
    </message>
    <message>
        <source>Voice mail info</source>
        <translation>Голосова пошта</translation>
    </message>
    <message>
        <source>Voice Mail Info</source>
        <translation>Голосова пошта</translation>
    </message>
    <message>
        <source>Voter card</source>
        <translation>Картка виборця</translation>
    </message>
    <message>
        <source>Card Voter Card</source>
        <translation>Картка виборця</translation>
    </message>
    <message>
        <source>Web Site</source>
        <translation>Вебсайт</translation>
    </message>
</context>
<context>
    <name>CardKind</name>
    <message>
        <source>Bank Account</source>
        <translation>Банківський рахунок</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>День народження</translation>
    </message>
    <message>
        <source>Calling Card</source>
        <translation>Телефонна картка</translation>
    </message>
    <message>
        <source>Car Info</source>
        <translation>Автомобіль</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категорія</translation>
    </message>
    <message>
        <source>Clothes Sizes</source>
        <translation>Розміри одягу</translation>
    </message>
    <message>
        <source>Combination Lock</source>
        <translation>Кодовий замок</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Контакт</translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation>Кредитна картка</translation>
    </message>
    <message>
        <source>Driver&apos;s License</source>
        <translation>Посвідчення водія</translation>
    </message>
    <message>
        <source>Emergency Numbers</source>
        <translation>Екстрені номери</translation>
    </message>
    <message>
        <source>Free Form</source>
        <translation>Довільна форма</translation>
    </message>
    <message>
        <source>General Purpose</source>
        <translation>Загальна</translation>
    </message>
    <message>
        <source>Health Numbers</source>
        <translation>Медичне страхування</translation>
    </message>
    <message>
        <source>ID Card</source>
        <translation>Посвідчення особи</translation>
    </message>
    <message>
        <source>Insurance Policy</source>
        <translation>Страховий поліс</translation>
    </message>
    <message>
        <source>Lens Prescription</source>
        <translation>Рецепт на лінзи</translation>
    </message>
    <message>
        <source>Library Card</source>
        <translation>Читацький квиток</translation>
    </message>
    <message>
        <source>Membership Info</source>
        <translation>Членство</translation>
    </message>
    <message>
        <source>Passport Info</source>
        <translation>Паспорт</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Prescription</source>
        <translation>Рецепт</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Серійний номер</translation>
    </message>
    <message>
        <source>Social Security Number</source>
        <translation>Номер соцстрахування</translation>
    </message>
    <message>
        <source>Software Serial Number</source>
        <translation>Ключ програми</translation>
    </message>
    <message>
        <source>Voice Mail Info</source>
        <translation>Голосова пошта</translation>
    </message>
    <message>
        <source>Voter Card</source>
        <translation>Картка виборця</translation>
    </message>
    <message>
        <source>Web Site</source>
        <translation>Вебсайт</translation>
    </message>
</context>
<context>
    <name>ClipboardTexts</name>
    <message>
        <source>Copy %1</source>
        <translation>Копіювати: %1</translation>
    </message>
    <message>
        <source>%1 copied to the clipboard, cleared in %2 s</source>
        <translation>%1 скопійовано в буфер обміну, очищення через %2 с</translation>
    </message>
    <message>
        <source>Clipboard cleared</source>
        <translation>Буфер обміну очищено</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Створити</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Створити новий гаманець
Створити</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Відкрити</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Відкрити наявний гаманець
Відкрити</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Друк...</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Надрукувати картки
Друк</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Пара&amp;метри друку...</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Змінити принтер і параметри друку
Параметри друку</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Імпорт...</translation>
    </message>
    <message>
        <source>Add the passwords exported by another password manager
Import</source>
        <translation>Додати паролі, експортовані іншим менеджером паролів
Імпорт</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Експорт...</translation>
    </message>
    <message>
        <source>Write the cards in another password manager&apos;s format
Export</source>
        <translation>Записати картки у форматі іншого менеджера паролів
Експорт</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Ви&amp;хід</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Завершити роботу програми
Вихід</translation>
    </message>
    <message>
        <source>&amp;Export </source>
        <translation>&amp;Експорт </translation>
    </message>
    <message>
        <source>Export Contents to Text File</source>
        <translation>Експортувати вміст у текстовий файл</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>&amp;Заблокувати</translation>
    </message>
    <message>
        <source>Lock Wallet
Lock</source>
        <translation>Заблокувати гаманець
Заблокувати</translation>
    </message>
    <message>
        <source>&amp;Options ...</source>
        <translation>&amp;Параметри ...</translation>
    </message>
    <message>
        <source>Change Options</source>
        <translation>Змінити параметри</translation>
    </message>
    <message>
        <source>&amp;Password ...</source>
        <translation>П&amp;ароль ...</translation>
    </message>
    <message>
        <source>&amp;Health Report...</source>
        <translation>З&amp;віт про надійність...</translation>
    </message>
    <message>
        <source>Find weak, reused and breached passwords and cards that expire
Health Report</source>
        <translation>Знайти слабкі, повторювані й викрадені паролі та картки, що спливають
Звіт про надійність</translation>
    </message>
    <message>
        <source>Copy One-Time C&amp;ode</source>
        <translation>Копіювати &amp;одноразовий код</translation>
    </message>
    <message>
        <source>Copy the card&apos;s one-time code
Copy One-Time Code</source>
        <translation>Скопіювати одноразовий код картки
Копіювати одноразовий код</translation>
    </message>
    <message>
        <source>&amp;Security...</source>
        <translation>&amp;Безпека...</translation>
    </message>
    <message>
        <source>Choose how the wallet file is encrypted
Security</source>
        <translation>Вибрати, як шифрується файл гаманця
Безпека</translation>
    </message>
    <message>
        <source>&amp;Delete Category</source>
        <translation>&amp;Видалити категорію</translation>
    </message>
    <message>
        <source>Delete C&amp;ard</source>
        <translation>Видалити &amp;картку</translation>
    </message>
    <message>
        <source>Edit Ca&amp;tegory</source>
        <translation>Змінити ка&amp;тегорію</translation>
    </message>
    <message>
        <source>&amp;Edit Card</source>
        <translation>З&amp;мінити картку</translation>
    </message>
    <message>
        <source>New Cate&amp;gory</source>
        <translation>Нова кате&amp;горія</translation>
    </message>
    <message>
        <source>Create New Category
New Category</source>
        <translation>Створити нову категорію
Нова категорія</translation>
    </message>
    <message>
        <source>&amp;New Card</source>
        <translation>&amp;Нова картка</translation>
    </message>
    <message>
        <source>Create New Card\New Card</source>
        <translation>Створити нову картку\Нова картка</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Delete Category/Card
Delete</source>
        <translation>Видалити категорію чи картку
Видалити</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Змінити</translation>
    </message>
    <message>
        <source>Edit the selected card or category
Edit</source>
        <translation>Змінити вибрану картку чи категорію
Змінити</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Знайти</translation>
    </message>
    <message>
        <source>Find
Find</source>
        <translation>Знайти
Знайти</translation>
    </message>
    <message>
        <source>Find P&amp;rev ...</source>
        <translation>Знайти &amp;попереднє ...</translation>
    </message>
    <message>
        <source>Find Prev
Prev</source>
        <translation>Знайти попереднє
Попереднє</translation>
    </message>
    <message>
        <source>Find Ne&amp;xt ...</source>
        <translation>Знайти на&amp;ступне ...</translation>
    </message>
    <message>
        <source>Find Next
Next</source>
        <translation>Знайти наступне
Наступне</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Швидкий пошук</translation>
    </message>
    <message>
        <source>Find cards as you type
Search</source>
        <translation>Шукати картки під час введення
Пошук</translation>
    </message>
    <message>
        <source>Copy Se&amp;cret</source>
        <translation>Копіювати с&amp;екрет</translation>
    </message>
    <message>
        <source>Copy the card&apos;s password or PIN to the clipboard
Copy Secret</source>
        <translation>Скопіювати пароль чи PIN-код картки в буфер обміну
Копіювати секрет</translation>
    </message>
    <message>
        <source>Copy &amp;User Name</source>
        <translation>Копіювати ім’я корист&amp;увача</translation>
    </message>
    <message>
        <source>Copy the card&apos;s user name or number to the clipboard
Copy User Name</source>
        <translation>Скопіювати ім’я користувача чи номер картки в буфер обміну
Копіювати ім’я користувача</translation>
    </message>
    <message>
        <source>Open UR&amp;L</source>
        <translation>Відкрити UR&amp;L</translation>
    </message>
    <message>
        <source>Open the card&apos;s web or mail address
Open URL</source>
        <translation>Відкрити вебадресу чи адресу пошти картки
Відкрити URL</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вирізати</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Вирізати виділене в буфер обміну
Вирізати</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Скопіювати виділене в буфер обміну
Копіювати</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставити</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Вставити вміст буфера обміну
Вставити</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Розділи довідки</translation>
    </message>
    <message>
        <source>List Help topics
Help Topics</source>
        <translation>Показати розділи довідки
Розділи довідки</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Про програму</translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Гаразд</translation>
    </message>
</context>
<context>
    <name>DialogTexts</name>
    <message>
        <source>Enter password</source>
        <translation>Введення пароля</translation>
    </message>
    <message>
        <source>Strong format (recommended): the whole wallet encrypted
Unchecked: the classic format the Windows program reads</source>
        <translation>Стійкий формат (рекомендовано): шифрується весь гаманець
Без позначки: класичний формат, який читає програма для Windows</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Keep the desktop&apos;s passwords (Secret Service)</source>
        <translation>Зберігати паролі стільниці (Secret Service)</translation>
    </message>
    <message>
        <source>Create category</source>
        <translation>Створення категорії</translation>
    </message>
    <message>
        <source>Edit category</source>
        <translation>Зміна категорії</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Відкриття файлу</translation>
    </message>
    <message>
        <source>Last Opened File Does not Exist !</source>
        <translation>Останній відкритий файл не існує!</translation>
    </message>
    <message>
        <source>Keldra files (*.wal)|*.wal|</source>
        <translation>Файли Keldra (*.wal)|*.wal|</translation>
    </message>
</context>
<context>
    <name>EditorTexts</name>
    <message>
        <source>Create New Card</source>
        <translation>Нова картка</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Зміна: %1</translation>
    </message>
    <message>
        <source>Select Card</source>
        <translation>Вибір картки</translation>
    </message>
    <message>
        <source>Graphic files|*.bmp;*.jpg;*.gif|All files(*.*)|*.*||</source>
        <translation>Графічні файли|*.bmp;*.jpg;*.gif|Усі файли(*.*)|*.*||</translation>
    </message>
    <message>
        <source>Wave files (*.wav)|*.wav|</source>
        <translation>Файли Wave (*.wav)|*.wav|</translation>
    </message>
</context>
<context>
    <name>FileFilters</name>
    <message>
        <source>Text Files (*.txt)|*.txt|</source>
        <translation>Текстові файли (*.txt)|*.txt|</translation>
    </message>
</context>
<context>
    <name>HealthReport</name>
    <message>
        <source>in the breach list</source>
        <translation>у списку витоків</translation>
    </message>
    <message>
        <source>by the range service</source>
        <translation>службою діапазонів</translation>
    </message>
    <message>
        <source>Licence Expires On</source>
        <translation>Реєстрація до</translation>
    </message>
    <message>
        <source>Insurance Expires On</source>
        <translation>Страховка до</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Дійсна до</translation>
    </message>
    <message>
        <source>Expiration Date</source>
        <translation>Дійсне до</translation>
    </message>
    <message>
        <source>Expires On</source>
        <translation>Дійсне до</translation>
    </message>
    <message>
        <source>Date Of Expiry</source>
        <translation>Дійсний до</translation>
    </message>
    <message>
        <source>strength %1 of 4: %2</source>
        <translation>стійкість %1 з 4: %2</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: %3</source>
        <translation>%1 «%2»: %3</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: expired on %3</source>
        <translation>%1 «%2»: сплив %3</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: expires today, %3</source>
        <translation>%1 «%2»: спливає сьогодні, %3</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: expires in 1 day, on %3</source>
        <translation>%1 «%2»: спливає за 1 день, %3</translation>
    </message>
    <message numerus="yes">
        <source>%1 &quot;%2&quot;: expires in %n days, on %3</source>
        <translation>
            <numerusform>%1 «%2»: спливає за %n день, %3</numerusform>
            <numerusform>%1 «%2»: спливає за %n дні, %3</numerusform>
            <numerusform>%1 «%2»: спливає за %n днів, %3</numerusform>
        </translation>
    </message>
    <message>
        <source>seen 1 time %1</source>
        <translation>трапився 1 раз %1</translation>
    </message>
    <message numerus="yes">
        <source>seen %n times %1</source>
        <translation>
            <numerusform>трапився %n раз %1</numerusform>
            <numerusform>трапився %n рази %1</numerusform>
            <numerusform>трапився %n разів %1</numerusform>
        </translation>
    </message>
    <message>
        <source>seen %1 times %2</source>
        <translation>трапився %1 разів %2</translation>
    </message>
    <message>
        <source>the same password as 1 other card: %1</source>
        <translation>той самий пароль, що й в 1 іншої картки: %1</translation>
    </message>
    <message numerus="yes">
        <source>the same password as %n other cards: %1 and %2 more</source>
        <translation>
            <numerusform>той самий пароль, що й у %n іншої картки: %1 і ще %2</numerusform>
            <numerusform>той самий пароль, що й у %n інших карток: %1 і ще %2</numerusform>
            <numerusform>той самий пароль, що й у %n інших карток: %1 і ще %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the same password as %n other cards: %1</source>
        <translation>
            <numerusform>той самий пароль, що й у %n іншої картки: %1</numerusform>
            <numerusform>той самий пароль, що й у %n інших карток: %1</numerusform>
            <numerusform>той самий пароль, що й у %n інших карток: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Common words and passwords are easy to guess.</source>
        <translation>Поширені слова й паролі легко вгадати.</translation>
    </message>
    <message>
        <source>Common words are easy to guess, also with &quot;@&quot; for &quot;a&quot; or &quot;0&quot; for &quot;o&quot;.</source>
        <translation>Поширені слова легко вгадати, навіть з «@» замість «a» чи «0» замість «o».</translation>
    </message>
    <message>
        <source>It holds the card&apos;s own name or user name.</source>
        <translation>Він містить назву картки або ім’я користувача.</translation>
    </message>
    <message>
        <source>It holds the card&apos;s own name or user name, with letters swapped for look-alikes.</source>
        <translation>Він містить назву картки або ім’я користувача з літерами, заміненими схожими знаками.</translation>
    </message>
    <message>
        <source>Repeats like &quot;aaa&quot; or &quot;abcabc&quot; are easy to guess.</source>
        <translation>Повтори на кшталт «aaa» чи «abcabc» легко вгадати.</translation>
    </message>
    <message>
        <source>Sequences like &quot;abc&quot; or &quot;6543&quot; are easy to guess.</source>
        <translation>Послідовності на кшталт «abc» чи «6543» легко вгадати.</translation>
    </message>
    <message>
        <source>Rows and patterns of keys on the keyboard are easy to guess.</source>
        <translation>Ряди й візерунки клавіш на клавіатурі легко вгадати.</translation>
    </message>
    <message>
        <source>Dates are easy to guess.</source>
        <translation>Дати легко вгадати.</translation>
    </message>
    <message>
        <source>Years are easy to guess.</source>
        <translation>Роки легко вгадати.</translation>
    </message>
    <message>
        <source>It is too short: add a few uncommon words.</source>
        <translation>Він закороткий: додайте кілька незвичних слів.</translation>
    </message>
    <message>
        <source>the year %1 is out of range</source>
        <translation>рік %1 поза допустимим діапазоном</translation>
    </message>
    <message>
        <source>there is no month %1</source>
        <translation>місяця %1 не існує</translation>
    </message>
    <message>
        <source>the month has no day %1</source>
        <translation>у цьому місяці немає %1-го числа</translation>
    </message>
    <message>
        <source>not a date this can read</source>
        <translation>дату не розпізнано</translation>
    </message>
    <message>
        <source>the number could be a day or a year</source>
        <translation>число може бути днем або роком</translation>
    </message>
    <message>
        <source>the day and the month could be either way</source>
        <translation>день і місяць можна зрозуміти в будь-якому порядку</translation>
    </message>
    <message>
        <source>a year alone is not a date</source>
        <translation>сам лише рік — ще не дата</translation>
    </message>
</context>
<context>
    <name>HealthReportModel</name>
    <message>
        <source>Weak passwords</source>
        <translation>Слабкі паролі</translation>
    </message>
    <message>
        <source>Reused passwords</source>
        <translation>Повторювані паролі</translation>
    </message>
    <message>
        <source>Breached passwords</source>
        <translation>Викрадені паролі</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Прострочені</translation>
    </message>
    <message>
        <source>Expiring soon</source>
        <translation>Незабаром спливають</translation>
    </message>
    <message>
        <source>Dates that cannot be read</source>
        <translation>Нерозпізнані дати</translation>
    </message>
</context>
<context>
    <name>HealthTexts</name>
    <message>
        <source>Health Report</source>
        <translation>Звіт про надійність</translation>
    </message>
    <message>
        <source>Expiring within (days):</source>
        <translation>Спливають протягом (днів):</translation>
    </message>
    <message>
        <source>Breach list file:</source>
        <translation>Файл списку витоків:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Огляд...</translation>
    </message>
    <message>
        <source>Choose a breach list (SHA-1 hashes, sorted)</source>
        <translation>Виберіть список витоків (геші SHA-1, відсортовані)</translation>
    </message>
    <message>
        <source>Look up passwords online (off unless you turn it on)</source>
        <translation>Перевіряти паролі в мережі (вимкнено, доки ви не ввімкнете)</translation>
    </message>
    <message>
        <source>Only the first 5 characters of each password&apos;s SHA-1 hash leave this computer;
the service answers with every hash that starts with them, and the match is made here.</source>
        <translation>Комп’ютер залишають лише перші 5 знаків геша SHA-1 кожного пароля;
служба відповідає всіма гешами, що з них починаються, а порівняння виконується тут.</translation>
    </message>
    <message>
        <source>Range service address:</source>
        <translation>Адреса служби діапазонів:</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Перевірити</translation>
    </message>
    <message>
        <source>Go to Card</source>
        <translation>До картки</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Картка</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Причина</translation>
    </message>
</context>
<context>
    <name>ImportExportTexts</name>
    <message>
        <source>Import</source>
        <translation>Імпорт</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Експорт</translation>
    </message>
    <message>
        <source>Exports of other password managers (*.xml *.csv *.json);;All files (*)</source>
        <translation>Експорт інших менеджерів паролів (*.xml *.csv *.json);;Усі файли (*)</translation>
    </message>
    <message>
        <source>Keldra cannot tell which format this file is in:
&quot;%1&quot;
%2</source>
        <translation>Keldra не може визначити формат цього файлу:
«%1»
%2</translation>
    </message>
    <message>
        <source>This file could be in more than one format:
&quot;%1&quot;
%2</source>
        <translation>Цей файл може бути в кількох форматах:
«%1»
%2</translation>
    </message>
    <message>
        <source>Which one is it?</source>
        <translation>Який із них правильний?</translation>
    </message>
</context>
<context>
    <name>ImportSummary</name>
    <message>
        <source>Imported from %1 into %2:</source>
        <translation>Імпортовано з %1 до %2:</translation>
    </message>
    <message>
        <source>  categories: %1</source>
        <translation>  категорій: %1</translation>
    </message>
    <message>
        <source>  cards: %1</source>
        <translation>  карток: %1</translation>
    </message>
    <message>
        <source>  cards: %1 (%2)</source>
        <translation>  карток: %1 (%2)</translation>
    </message>
    <message>
        <source>  values moved into notes: %1</source>
        <translation>  значень перенесено в нотатки: %1</translation>
    </message>
    <message>
        <source>  too large to be sealed, in &quot;%1&quot; (not encrypted): %2</source>
        <translation>  завеликі для запечатування, у «%1» (без шифрування): %2</translation>
    </message>
    <message>
        <source>  skipped: %1</source>
        <translation>  пропущено: %1</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Сервіс</translation>
    </message>
    <message>
        <source>&amp;Wallet</source>
        <translation>&amp;Гаманець</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Редагування</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Дов&amp;ідка</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Card name can not be empty string</source>
        <translation>Назва картки не може бути порожньою</translation>
    </message>
    <message>
        <source>This wallet is kept in the classic format, the one the Windows program reads: it seals each card of an encrypted category in 4096 bytes at most and leaves the rest of the file readable.
Convert it to the strong format before the import? The whole wallet is then encrypted and takes every entry whole; the Windows program cannot open it.
Yes: convert, then import. No: import into the classic wallet. Cancel: import nothing.</source>
        <translation>Цей гаманець зберігається в класичному форматі, який читає програма для Windows: кожна картка зашифрованої категорії запечатується щонайбільше в 4096 байтах, а решта файлу лишається придатною для читання.
Перетворити його на стійкий формат перед імпортом? Тоді весь гаманець буде зашифровано і він умістить кожен запис повністю; програма для Windows не зможе його відкрити.
Так: перетворити, потім імпортувати. Ні: імпортувати в класичний гаманець. Скасувати: нічого не імпортувати.</translation>
    </message>
    <message>
        <source>Cant save the category</source>
        <translation>Не вдається зберегти категорію</translation>
    </message>
    <message>
        <source>Nothing was imported: the wallet is as it was.</source>
        <translation>Нічого не імпортовано: гаманець не змінився.</translation>
    </message>
    <message>
        <source>This wallet was saved by a newer version of Keldra and cannot be opened here.
Please get the latest version from https://keldra.org/download</source>
        <translation>Цей гаманець збережено новішою версією Keldra, і його не можна відкрити тут.
Завантажте останню версію з https://keldra.org/download</translation>
    </message>
    <message>
        <source>Please input wallet password in order to upgrade wallet file to last version!</source>
        <translation>Введіть пароль гаманця, щоб оновити файл до останньої версії!</translation>
    </message>
    <message>
        <source>Cannot open file!</source>
        <translation>Не вдається відкрити файл!</translation>
    </message>
    <message>
        <source>Cannot create file!</source>
        <translation>Не вдається створити файл!</translation>
    </message>
    <message>
        <source>Invalid file format!</source>
        <translation>Неправильний формат файлу!</translation>
    </message>
    <message>
        <source>Can not open read-only files</source>
        <translation>Не можна відкривати файли лише для читання</translation>
    </message>
    <message>
        <source>Load unsupported version of CNode!</source>
        <translation>Непідтримувана версія запису (CNode)!</translation>
    </message>
    <message>
        <source>The wallet file is damaged or was changed!</source>
        <translation>Файл гаманця пошкоджено або змінено!</translation>
    </message>
    <message>
        <source>An error occured while reading from file!</source>
        <translation>Під час читання файлу сталася помилка!</translation>
    </message>
    <message>
        <source>The wallet file was replaced or changed by another program, and the two could not be merged.
Nothing was written to it: the change was not saved.</source>
        <translation>Файл гаманця замінила чи змінила інша програма, і об’єднати їх не вдалося.
До файлу нічого не записано: зміну не збережено.</translation>
    </message>
    <message>
        <source>The wallet file was removed by another program.
The wallet was written to it anew.</source>
        <translation>Файл гаманця видалила інша програма.
Гаманець записано в нього заново.</translation>
    </message>
    <message>
        <source>The other copy of this wallet has another password.
Enter it to merge its encrypted categories.</source>
        <translation>Інша копія цього гаманця має інший пароль.
Введіть його, щоб об’єднати її зашифровані категорії.</translation>
    </message>
    <message>
        <source>An error occured while initializing passwords!</source>
        <translation>Під час підготовки паролів сталася помилка!</translation>
    </message>
    <message>
        <source>Password is incorrect!</source>
        <translation>Неправильний пароль!</translation>
    </message>
    <message>
        <source>Wallet is blocked!</source>
        <translation>Гаманець заблоковано!</translation>
    </message>
    <message>
        <source>Wallet is locked!</source>
        <translation>Гаманець замкнено!</translation>
    </message>
    <message>
        <source>Passwords entered do not match!</source>
        <translation>Введені паролі не збігаються!</translation>
    </message>
    <message>
        <source>An error has occured while attempting to set password!</source>
        <translation>Під час встановлення пароля сталася помилка!</translation>
    </message>
    <message>
        <source>New password and retyped password are not the same!</source>
        <translation>Новий пароль і повтор не збігаються!</translation>
    </message>
    <message>
        <source>An error occurred while changing password!</source>
        <translation>Під час зміни пароля сталася помилка!</translation>
    </message>
    <message>
        <source>Unable to change password
internal error!</source>
        <translation>Не вдається змінити пароль
внутрішня помилка!</translation>
    </message>
    <message>
        <source>Unable to change password
Old password is wrong!</source>
        <translation>Не вдається змінити пароль
Старий пароль неправильний!</translation>
    </message>
    <message>
        <source>Lock failed. Exiting ...</source>
        <translation>Не вдалося заблокувати. Вихід ...</translation>
    </message>
    <message>
        <source>Decrypt data before exporting?</source>
        <translation>Розшифрувати дані перед експортом?</translation>
    </message>
    <message>
        <source>Unable to decrypt data</source>
        <translation>Не вдається розшифрувати дані</translation>
    </message>
    <message>
        <source>Export is done!</source>
        <translation>Експорт завершено!</translation>
    </message>
    <message>
        <source>No matches found!</source>
        <translation>Збігів не знайдено!</translation>
    </message>
    <message>
        <source>Application is not installed properly!</source>
        <translation>Програму встановлено неправильно!</translation>
    </message>
    <message>
        <source>Cannot read Wallet Images</source>
        <translation>Не вдається прочитати зображення гаманця</translation>
    </message>
    <message>
        <source>Clipboard operation fail!</source>
        <translation>Помилка операції з буфером обміну!</translation>
    </message>
    <message>
        <source>New password is same as old password!</source>
        <translation>Новий пароль збігається зі старим!</translation>
    </message>
    <message>
        <source>New password and confirm password don&apos;t match!</source>
        <translation>Новий пароль і підтвердження не збігаються!</translation>
    </message>
    <message>
        <source>Field cannot be empty</source>
        <translation>Поле не може бути порожнім</translation>
    </message>
    <message>
        <source>Field cannot be 0</source>
        <translation>Поле не може дорівнювати 0</translation>
    </message>
    <message>
        <source>Category name can not be empty string</source>
        <translation>Назва категорії не може бути порожньою</translation>
    </message>
    <message>
        <source>File Exist. Overwrite?</source>
        <translation>Файл існує. Перезаписати?</translation>
    </message>
    <message>
        <source>Cant save the card</source>
        <translation>Не вдається зберегти картку</translation>
    </message>
    <message>
        <source>The card &quot;%1&quot; was removed while its editor was open.
Keep what you entered as a new card?</source>
        <translation>Картку «%1» видалено, поки був відкритий її редактор.
Зберегти введене як нову картку?</translation>
    </message>
    <message>
        <source>What you had open over the wallet waits for its password and would be lost.
Close anyway?</source>
        <translation>Відкрите поверх гаманця чекає на його пароль і буде втрачене.
Усе одно закрити?</translation>
    </message>
    <message>
        <source>Failed to launch help.</source>
        <translation>Не вдалося відкрити довідку.</translation>
    </message>
    <message>
        <source>Warning!
Cannot update card in storage!</source>
        <translation>Увага!
Не вдається зберегти картку!</translation>
    </message>
    <message>
        <source>The category was removed while its dialog was open.</source>
        <translation>Категорію видалено, поки був відкритий її діалог.</translation>
    </message>
    <message>
        <source>Warning!
Cannot update category in storage!</source>
        <translation>Увага!
Не вдається зберегти категорію!</translation>
    </message>
    <message>
        <source>Delete category &apos;%1&apos;. Are you sure?</source>
        <translation>Видалити категорію «%1». Ви впевнені?</translation>
    </message>
    <message>
        <source>Warning!
Cannot delete category in storage</source>
        <translation>Увага!
Не вдається видалити категорію</translation>
    </message>
    <message>
        <source>Delete &apos;%1&apos;.
 Are you sure?</source>
        <translation>Видалити «%1».
 Ви впевнені?</translation>
    </message>
    <message>
        <source>Warning!
Cannot delete card in storage</source>
        <translation>Увага!
Не вдається видалити картку</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n cards to &quot;%1&quot;.</source>
        <translation>
            <numerusform>Експортовано %n картку в «%1».</numerusform>
            <numerusform>Експортовано %n картки в «%1».</numerusform>
            <numerusform>Експортовано %n карток в «%1».</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sealed cards were left out: they need the wallet&apos;s password.</source>
        <translation>
            <numerusform>%n запечатану картку пропущено: потрібен пароль гаманця.</numerusform>
            <numerusform>%n запечатані картки пропущено: потрібен пароль гаманця.</numerusform>
            <numerusform>%n запечатаних карток пропущено: потрібен пароль гаманця.</numerusform>
        </translation>
    </message>
    <message>
        <source>The exported file is not encrypted: anyone who can read it can read every password in it. Continue?</source>
        <translation>Експортований файл не зашифровано: будь-хто, хто може його прочитати, прочитає всі паролі в ньому. Продовжити?</translation>
    </message>
    <message>
        <source>There are not cards in current category!</source>
        <translation>У поточній категорії немає карток!</translation>
    </message>
    <message>
        <source>Printer would not initalize</source>
        <translation>Не вдалося підготувати принтер</translation>
    </message>
    <message>
        <source>Could not start page</source>
        <translation>Не вдалося почати сторінку</translation>
    </message>
    <message>
        <source>The printable area of the page is smaller than one card</source>
        <translation>Область друку сторінки менша за одну картку</translation>
    </message>
    <message>
        <source>Another program, %1, already keeps the desktop&apos;s passwords (Secret Service). Keldra leaves them to it and goes on without them.</source>
        <translation>Інша програма, %1, уже зберігає паролі стільниці (Secret Service). Keldra залишає їх їй і працює без них.</translation>
    </message>
    <message>
        <source>Another program already keeps the desktop&apos;s passwords (Secret Service). Keldra leaves them to it and goes on without them.</source>
        <translation>Інша програма вже зберігає паролі стільниці (Secret Service). Keldra залишає їх їй і працює без них.</translation>
    </message>
    <message>
        <source>Keldra cannot reach the desktop&apos;s session bus, so it cannot keep the desktop&apos;s passwords (Secret Service).</source>
        <translation>Keldra не може з’єднатися із сеансовою шиною стільниці, тому не може зберігати її паролі (Secret Service).</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>процес %1</translation>
    </message>
    <message>
        <source>%1 (process %2)</source>
        <translation>%1 (процес %2)</translation>
    </message>
    <message>
        <source>In the classic format anyone who has the file can read the names, the notes, the tree and every card outside sealed categories, and the sealed cards are kept with a 40-bit key.
Write the wallet in the classic format?</source>
        <translation>У класичному форматі будь-хто, хто має файл, може прочитати назви, нотатки, дерево та всі картки поза запечатаними категоріями, а запечатані картки захищено лише 40-бітним ключем.
Записати гаманець у класичному форматі?</translation>
    </message>
    <message>
        <source>Error while decrypting cards!</source>
        <translation>Помилка під час розшифрування карток!</translation>
    </message>
    <message>
        <source>Can&apos;t update item in storage!</source>
        <translation>Не вдається зберегти запис!</translation>
    </message>
</context>
<context>
    <name>NodeMenus</name>
    <message>
        <source>New Card</source>
        <translation>Нова картка</translation>
    </message>
    <message>
        <source>New Category</source>
        <translation>Нова категорія</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Змінити</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вирізати</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставити</translation>
    </message>
</context>
<context>
    <name>Otp</name>
    <message>
        <source>The card has no one-time code (no otpauth:// line in its notes).</source>
        <translation>Картка не має одноразового коду (у нотатках немає рядка otpauth://).</translation>
    </message>
    <message>
        <source>The one-time code could not be made.</source>
        <translation>Не вдалося отримати одноразовий код.</translation>
    </message>
    <message>
        <source>This is not a one-time code&apos;s URI: it must start with otpauth://totp/.</source>
        <translation>Це не URI одноразового коду: він має починатися з otpauth://totp/.</translation>
    </message>
    <message>
        <source>Counter-based codes (otpauth://hotp/) are not supported, only time-based ones (otpauth://totp/).</source>
        <translation>Коди за лічильником (otpauth://hotp/) не підтримуються, лише коди за часом (otpauth://totp/).</translation>
    </message>
    <message>
        <source>The URI names no time-based code: it must start with otpauth://totp/.</source>
        <translation>URI не задає коду за часом: він має починатися з otpauth://totp/.</translation>
    </message>
    <message>
        <source>The URI has no parameters: it needs at least secret=... after a &quot;?&quot;.</source>
        <translation>URI не має параметрів: потрібен принаймні secret=... після «?».</translation>
    </message>
    <message>
        <source>The URI&apos;s label has a broken %-escape.</source>
        <translation>У мітці URI зіпсована %-послідовність.</translation>
    </message>
    <message>
        <source>The URI has no secret (secret=...).</source>
        <translation>В URI немає секрету (secret=...).</translation>
    </message>
    <message>
        <source>The secret is empty.</source>
        <translation>Секрет порожній.</translation>
    </message>
</context>
<context>
    <name>PrintTexts</name>
    <message>
        <source>Print as &amp;list</source>
        <translation>Друкувати &amp;списком</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Нотатки</translation>
    </message>
    <message>
        <source>Encrypted category: its cards are printed only after the wallet&apos;s password is given.</source>
        <translation>Зашифрована категорія: її картки друкуються лише після введення пароля гаманця.</translation>
    </message>
</context>
<context>
    <name>SearchTexts</name>
    <message>
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>Search in Hidden Fields</source>
        <translation>Шукати в прихованих полях</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>З урахуванням регістру</translation>
    </message>
    <message>
        <source>Search For:</source>
        <translation>Шукати:</translation>
    </message>
    <message>
        <source>Decrypt Categories</source>
        <translation>Розшифровувати категорії</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>Результати пошуку</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Картка</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категорія</translation>
    </message>
</context>
<context>
    <name>SecurityTexts</name>
    <message>
        <source>Security</source>
        <translation>Безпека</translation>
    </message>
    <message>
        <source>This wallet is kept in the classic format.</source>
        <translation>Цей гаманець зберігається в класичному форматі.</translation>
    </message>
    <message>
        <source>This wallet is kept in the strong format.</source>
        <translation>Цей гаманець зберігається в стійкому форматі.</translation>
    </message>
    <message>
        <source>Classic: the format of the Windows program</source>
        <translation>Класичний: формат програми для Windows</translation>
    </message>
    <message>
        <source>Only the cards of categories marked &quot;Encrypt&quot; are sealed, with a 40-bit key.
Names, notes, the tree and every other card can be read by anyone who has the file.</source>
        <translation>Запечатуються лише картки категорій з позначкою «Шифрувати», 40-бітним ключем.
Назви, нотатки, дерево та всі інші картки може прочитати будь-хто, хто має файл.</translation>
    </message>
    <message>
        <source>Strong: encrypt the whole wallet</source>
        <translation>Стійкий: шифрувати весь гаманець</translation>
    </message>
    <message>
        <source>Everything in the file is encrypted and authenticated under the wallet&apos;s password.
The Windows program cannot open it.</source>
        <translation>Усе у файлі зашифровано й засвідчено паролем гаманця.
Програма для Windows не зможе його відкрити.</translation>
    </message>
    <message>
        <source>Only the sealed categories of this wallet are encrypted, with a 40-bit key. The strong format encrypts the whole wallet.</source>
        <translation>У цьому гаманці зашифровано лише запечатані категорії, 40-бітним ключем. Стійкий формат шифрує весь гаманець.</translation>
    </message>
    <message>
        <source>This wallet has no password: anyone who has the file can read everything in it. The strong format encrypts the whole wallet under a password.</source>
        <translation>Цей гаманець не має пароля: будь-хто, хто має файл, прочитає в ньому все. Стійкий формат шифрує весь гаманець паролем.</translation>
    </message>
    <message>
        <source>Security...</source>
        <translation>Безпека...</translation>
    </message>
    <message>
        <source>Do not show this again</source>
        <translation>Більше не показувати</translation>
    </message>
    <message>
        <source>This wallet is locked</source>
        <translation>Цей гаманець заблоковано</translation>
    </message>
    <message>
        <source>The whole wallet is encrypted. Give its password to see it again.</source>
        <translation>Увесь гаманець зашифровано. Введіть його пароль, щоб знову його побачити.</translation>
    </message>
    <message>
        <source>What you had open is kept as it was and comes back with the password.</source>
        <translation>Усе відкрите збережено як було, і воно повернеться після введення пароля.</translation>
    </message>
    <message>
        <source>Unlock...</source>
        <translation>Розблокувати...</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Розблокувати</translation>
    </message>
</context>
<context>
    <name>ViewTexts</name>
    <message>
        <source>Up</source>
        <translation>Угору</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Змінено</translation>
    </message>
</context>
</TS>
