<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CAppAboutDlg</name>
    <message>
        <source>About Keldra</source>
        <translation>О программе Keldra</translation>
    </message>
    <message>
        <source>Your cards and passwords,
kept in one sealed wallet.</source>
        <translation>Ваши карточки и пароли
в одном надёжно запертом бумажнике.</translation>
    </message>
    <message>
        <source>Opens in the browser</source>
        <translation>Открывается в браузере</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>CCardCopyCommands</name>
    <message>
        <source>Nothing to copy: no card is selected</source>
        <translation>Нечего копировать: карточка не выбрана</translation>
    </message>
    <message>
        <source>Nothing to copy: &quot;%1&quot; has no password or PIN</source>
        <translation>Нечего копировать: у «%1» нет пароля или PIN-кода</translation>
    </message>
    <message>
        <source>Nothing to copy: &quot;%1&quot; has no user name or number</source>
        <translation>Нечего копировать: у «%1» нет имени пользователя или номера</translation>
    </message>
    <message>
        <source>Nothing to open: no card is selected</source>
        <translation>Нечего открыть: карточка не выбрана</translation>
    </message>
    <message>
        <source>Nothing to open: &quot;%1&quot; has no web or mail address</source>
        <translation>Нечего открыть: у «%1» нет веб-адреса или адреса почты</translation>
    </message>
    <message>
        <source>Nothing to copy: &quot;%1&quot; has no one-time code</source>
        <translation>Нечего копировать: у «%1» нет одноразового кода</translation>
    </message>
    <message>
        <source>One-time code</source>
        <translation>Одноразовый код</translation>
    </message>
</context>
<context>
    <name>CCardFreeFormShow</name>
    <message>
        <source>Small</source>
        <translation>Мелкий</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Крупный</translation>
    </message>
</context>
<context>
    <name>CCardKindPage</name>
    <message>
        <source>Notes</source>
        <translation>Заметки</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Мелкий</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Крупный</translation>
    </message>
</context>
<context>
    <name>CCardMedia</name>
    <message>
        <source>Top left</source>
        <translation>Вверху слева</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Вверху</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>Вверху справа</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>Внизу слева</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Внизу</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Внизу справа</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Мозаикой</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Картинка</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Связать</translation>
    </message>
    <message>
        <source>Unlink </source>
        <translation>Отвязать </translation>
    </message>
    <message>
        <source>Unlink picture</source>
        <translation>Отвязать картинку</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>Расположение</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Играть</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Play On Open</source>
        <translation>Играть при открытии</translation>
    </message>
    <message>
        <source>Unlink sound</source>
        <translation>Отвязать звук</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Change picture</source>
        <translation>Изменить картинку</translation>
    </message>
    <message>
        <source>Link picture</source>
        <translation>Связать картинку</translation>
    </message>
    <message>
        <source>Change sound</source>
        <translation>Изменить звук</translation>
    </message>
    <message>
        <source>Link sound</source>
        <translation>Связать звук</translation>
    </message>
</context>
<context>
    <name>CCardProperties</name>
    <message>
        <source>Colors</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>Card Color</source>
        <translation>Цвет карточки</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Цвет текста</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>Show Icon</source>
        <translation>Показывать значок</translation>
    </message>
    <message>
        <source>Hiddens</source>
        <translation>Скрытые поля</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
</context>
<context>
    <name>CCardSheet</name>
    <message>
        <source>Card pages</source>
        <translation>Страницы карточки</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Медиа</translation>
    </message>
    <message>
        <source>Set up one-time code...</source>
        <translation>Настроить одноразовый код...</translation>
    </message>
    <message>
        <source>Set up one-time code</source>
        <translation>Настроить одноразовый код</translation>
    </message>
</context>
<context>
    <name>CCardView</name>
    <message>
        <source>Card</source>
        <translation>Карточка</translation>
    </message>
</context>
<context>
    <name>CCreateCategoryDlg</name>
    <message>
        <source>Change</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Шифровать</translation>
    </message>
    <message>
        <source>Change default card icon</source>
        <translation>Изменить значок карточки по умолчанию</translation>
    </message>
    <message>
        <source>Change category icon</source>
        <translation>Изменить значок категории</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>Default Card:</source>
        <translation>Карточка по умолчанию:</translation>
    </message>
    <message>
        <source>Category Icon:</source>
        <translation>Значок категории:</translation>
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
        <translation>Введите пароль:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Подтвердите пароль:</translation>
    </message>
    <message>
        <source>Old password:</source>
        <translation>Старый пароль:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Новый пароль:</translation>
    </message>
    <message>
        <source>For the wallet “%1”
in %2</source>
        <translation>Для бумажника «%1»
в %2</translation>
    </message>
</context>
<context>
    <name>CFloatEdit</name>
    <message>
        <source>The number must be smaller than %f</source>
        <translation>Число должно быть меньше %f</translation>
    </message>
    <message>
        <source>The number must be greater than %f</source>
        <translation>Число должно быть больше %f</translation>
    </message>
</context>
<context>
    <name>CGeneratorOptions</name>
    <message>
        <source>&amp;Digits (0-9)</source>
        <translation>&amp;Цифры (0-9)</translation>
    </message>
    <message>
        <source>Lo&amp;wer-case letters (a-z)</source>
        <translation>&amp;Строчные буквы (a-z)</translation>
    </message>
    <message>
        <source>&amp;Upper-case letters (A-Z)</source>
        <translation>&amp;Прописные буквы (A-Z)</translation>
    </message>
    <message>
        <source>&amp;Symbols (!#%...)</source>
        <translation>С&amp;имволы (!#%...)</translation>
    </message>
    <message>
        <source>PIN generator options</source>
        <translation>Параметры генератора PIN-кода</translation>
    </message>
    <message>
        <source>Password generator options</source>
        <translation>Параметры генератора паролей</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>П&amp;ароль</translation>
    </message>
    <message>
        <source>Pass&amp;phrase</source>
        <translation>Парольная &amp;фраза</translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <translation>&amp;Длина:</translation>
    </message>
    <message>
        <source>Leave out &amp;look-alikes (0 O o I l 1 |)</source>
        <translation>&amp;Без похожих символов (0 O o I l 1 |)</translation>
    </message>
    <message>
        <source>&amp;Words:</source>
        <translation>С&amp;лов:</translation>
    </message>
</context>
<context>
    <name>CHealthReportDlg</name>
    <message numerus="yes">
        <source>%n cards checked: %1.</source>
        <translation>
            <numerusform>Проверена %n карточка: %1.</numerusform>
            <numerusform>Проверено %n карточки: %1.</numerusform>
            <numerusform>Проверено %n карточек: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n findings</source>
        <translation>
            <numerusform>%n находка</numerusform>
            <numerusform>%n находки</numerusform>
            <numerusform>%n находок</numerusform>
        </translation>
    </message>
    <message>
        <source>Breaches were not looked up: choose a breach list or turn on the online lookup.</source>
        <translation>Утечки не проверялись: выберите список утечек или включите проверку в сети.</translation>
    </message>
    <message>
        <source>Breaches were looked up online at %1.</source>
        <translation>Утечки проверены в сети через %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n cards of locked categories were not checked (they open with the wallet&apos;s password).</source>
        <translation>
            <numerusform>%n карточка заблокированных категорий не проверена (они открываются паролем бумажника).</numerusform>
            <numerusform>%n карточки заблокированных категорий не проверены (они открываются паролем бумажника).</numerusform>
            <numerusform>%n карточек заблокированных категорий не проверены (они открываются паролем бумажника).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Keldra Help</source>
        <translation>Справка Keldra</translation>
    </message>
    <message>
        <source>Search the help</source>
        <translation>Поиск в справке</translation>
    </message>
    <message numerus="yes">
        <source>%n places</source>
        <translation>
            <numerusform>%n место</numerusform>
            <numerusform>%n места</numerusform>
            <numerusform>%n мест</numerusform>
        </translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Разделы справки</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Текст справки</translation>
    </message>
    <message>
        <source>Open in the &amp;Desktop&apos;s Viewer</source>
        <translation>Открыть в &amp;программе просмотра</translation>
    </message>
    <message>
        <source>%1(1) manual page</source>
        <translation>Страница руководства %1(1)</translation>
    </message>
    <message>
        <source>The help files are not installed (looked in %1).</source>
        <translation>Файлы справки не установлены (искали в %1).</translation>
    </message>
    <message>
        <source>No help found</source>
        <translation>Справка не найдена</translation>
    </message>
    <message>
        <source>1 place</source>
        <translation>1 место</translation>
    </message>
</context>
<context>
    <name>CImportSummaryDlg</name>
    <message>
        <source>Summary</source>
        <translation>Итог</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>CInputLimit</name>
    <message>
        <source>This field takes at most 1 character: the rest was left out.</source>
        <translation>Это поле вмещает не больше 1 символа: остальное отброшено.</translation>
    </message>
    <message numerus="yes">
        <source>This field takes at most %n characters: the rest was left out.</source>
        <translation>
            <numerusform>Это поле вмещает не больше %n символа: остальное отброшено.</numerusform>
            <numerusform>Это поле вмещает не больше %n символов: остальное отброшено.</numerusform>
            <numerusform>Это поле вмещает не больше %n символов: остальное отброшено.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters, more than the %1 the Windows program&apos;s editor takes: kept whole.</source>
        <translation>
            <numerusform>%n символ, больше, чем %1 в редакторе программы для Windows: сохранено целиком.</numerusform>
            <numerusform>%n символа, больше, чем %1 в редакторе программы для Windows: сохранено целиком.</numerusform>
            <numerusform>%n символов, больше, чем %1 в редакторе программы для Windows: сохранено целиком.</numerusform>
        </translation>
    </message>
    <message>
        <source>Only digits go here.</source>
        <translation>Здесь допускаются только цифры.</translation>
    </message>
</context>
<context>
    <name>CLastOpenedFileDoesnotExistPrompt</name>
    <message>
        <source>Open Existing</source>
        <translation>Открыть существующий</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>Создать новый</translation>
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
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Категории</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Карточки</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Заметки</translation>
    </message>
    <message>
        <source>Edit parent ca&amp;tegory</source>
        <translation>Изменить родительскую ка&amp;тегорию</translation>
    </message>
    <message>
        <source>Edit ca&amp;tegory</source>
        <translation>Изменить ка&amp;тегорию</translation>
    </message>
</context>
<context>
    <name>COptionsDlg</name>
    <message>
        <source>Incorrect attempts</source>
        <translation>Неудачные попытки</translation>
    </message>
    <message>
        <source>Lock for minutes</source>
        <translation>Блокировка на минуты</translation>
    </message>
    <message>
        <source>Minutes of inactivity</source>
        <translation>Минуты бездействия</translation>
    </message>
    <message>
        <source>Prompt for password on open</source>
        <translation>Запрашивать пароль при открытии</translation>
    </message>
    <message>
        <source>After </source>
        <translation>Через </translation>
    </message>
    <message>
        <source>Lock Wallet </source>
        <translation>Заблокировать бумажник </translation>
    </message>
    <message>
        <source>Close Wallet</source>
        <translation>Закрыть бумажник</translation>
    </message>
    <message>
        <source>Lock for</source>
        <translation>Блокировать на</translation>
    </message>
    <message>
        <source>minutes inactivity</source>
        <translation>мин. бездействия</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>мин.</translation>
    </message>
    <message>
        <source>incorrect attempts</source>
        <translation>неудачных попыток</translation>
    </message>
    <message>
        <source>&amp;Language (from the next start):</source>
        <translation>&amp;Язык (со следующего запуска):</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Язык системы</translation>
    </message>
</context>
<context>
    <name>COtpCodeBar</name>
    <message>
        <source>One-time code</source>
        <translation>Одноразовый код</translation>
    </message>
    <message>
        <source>%1, %2 seconds left</source>
        <translation>%1, осталось %2 с</translation>
    </message>
</context>
<context>
    <name>COtpSetupDlg</name>
    <message>
        <source>Set Up One-Time Code</source>
        <translation>Настройка одноразового кода</translation>
    </message>
    <message>
        <source>Paste the code&apos;s otpauth:// URI or its base32 secret, or read the QR code from a picture of it.</source>
        <translation>Вставьте URI кода otpauth:// или его секрет в base32 либо прочитайте QR-код с картинки.</translation>
    </message>
    <message>
        <source>Key URI or secret:</source>
        <translation>URI ключа или секрет:</translation>
    </message>
    <message>
        <source>Read QR Code from Picture...</source>
        <translation>Прочитать QR-код с картинки...</translation>
    </message>
    <message>
        <source>Show as QR code, to scan with a phone</source>
        <translation>Показать QR-код для сканирования телефоном</translation>
    </message>
    <message>
        <source>Remove Code</source>
        <translation>Удалить код</translation>
    </message>
    <message>
        <source>The picture shows no QR code that can be read.</source>
        <translation>На картинке нет читаемого QR-кода.</translation>
    </message>
    <message>
        <source>The file is not a picture that can be read.</source>
        <translation>Файл не является читаемой картинкой.</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif);;All files (*)</source>
        <translation>Картинки (*.png *.jpg *.jpeg *.bmp *.gif);;Все файлы (*)</translation>
    </message>
    <message>
        <source>A time-based code of %1 digits every %2 seconds (%3)</source>
        <translation>Код по времени: %1 цифр каждые %2 с (%3)</translation>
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
        <translation>Keldra (*.wal);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Keldra files (*.wal)</source>
        <translation>Файлы Keldra (*.wal)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Folder of the new wallet</source>
        <translation>Папка нового бумажника</translation>
    </message>
</context>
<context>
    <name>CQuickSearch</name>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
</context>
<context>
    <name>CQuickSearchField</name>
    <message>
        <source>Clear the search</source>
        <translation>Очистить поиск</translation>
    </message>
</context>
<context>
    <name>CQuickSearchView</name>
    <message>
        <source>Search results</source>
        <translation>Результаты поиска</translation>
    </message>
</context>
<context>
    <name>CSecretFieldRow</name>
    <message>
        <source>Generate</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Generator options for the PIN</source>
        <translation>Параметры генератора PIN-кода</translation>
    </message>
    <message>
        <source>Generator options for the password</source>
        <translation>Параметры генератора пароля</translation>
    </message>
    <message numerus="yes">
        <source>Strength: %n bits</source>
        <translation>
            <numerusform>Стойкость: %n бит</numerusform>
            <numerusform>Стойкость: %n бита</numerusform>
            <numerusform>Стойкость: %n бит</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No passphrase of %n words fits in %1 characters</source>
        <translation>
            <numerusform>Парольная фраза из %n слова не умещается в %1 символов</numerusform>
            <numerusform>Парольная фраза из %n слов не умещается в %1 символов</numerusform>
            <numerusform>Парольная фраза из %n слов не умещается в %1 символов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fill the field with a random passphrase of %n words</source>
        <translation>
            <numerusform>Заполнить поле случайной парольной фразой из %n слова</numerusform>
            <numerusform>Заполнить поле случайной парольной фразой из %n слов</numerusform>
            <numerusform>Заполнить поле случайной парольной фразой из %n слов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fill the field with a random PIN of %n characters</source>
        <translation>
            <numerusform>Заполнить поле случайным PIN-кодом из %n символа</numerusform>
            <numerusform>Заполнить поле случайным PIN-кодом из %n символов</numerusform>
            <numerusform>Заполнить поле случайным PIN-кодом из %n символов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fill the field with a random password of %n characters</source>
        <translation>
            <numerusform>Заполнить поле случайным паролем из %n символа</numerusform>
            <numerusform>Заполнить поле случайным паролем из %n символов</numerusform>
            <numerusform>Заполнить поле случайным паролем из %n символов</numerusform>
        </translation>
    </message>
    <message>
        <source>Hide the PIN</source>
        <translation>Скрыть PIN-код</translation>
    </message>
    <message>
        <source>Hide the password</source>
        <translation>Скрыть пароль</translation>
    </message>
    <message>
        <source>Show the PIN</source>
        <translation>Показать PIN-код</translation>
    </message>
    <message>
        <source>Show the password</source>
        <translation>Показать пароль</translation>
    </message>
</context>
<context>
    <name>CSelectCardDlg</name>
    <message>
        <source>Card types</source>
        <translation>Виды карточек</translation>
    </message>
</context>
<context>
    <name>CSelectIconDlg</name>
    <message>
        <source>Select Icon</source>
        <translation>Выбор значка</translation>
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
        <translation>Заметки</translation>
    </message>
</context>
<context>
    <name>CWelcomePage</name>
    <message>
        <source>Welcome to Keldra</source>
        <translation>Добро пожаловать в Keldra</translation>
    </message>
    <message>
        <source>Keldra keeps your passwords, bank and credit cards, identity papers and notes in a wallet: one file, encrypted with a password only you know. How would you like to start?</source>
        <translation>Keldra хранит ваши пароли, банковские и кредитные карты, документы и заметки в бумажнике — одном файле, зашифрованном паролем, который знаете только вы. С чего начнём?</translation>
    </message>
    <message>
        <source>My Wallet</source>
        <translation>Мой бумажник</translation>
    </message>
    <message>
        <source>Create a new wallet</source>
        <translation>Создать новый бумажник</translation>
    </message>
    <message>
        <source>An empty wallet in your documents folder, encrypted with a password you choose.</source>
        <translation>Пустой бумажник в папке документов, зашифрованный выбранным вами паролем.</translation>
    </message>
    <message>
        <source>Open an existing wallet</source>
        <translation>Открыть существующий бумажник</translation>
    </message>
    <message>
        <source>A wallet file (.wal) you already have, also one the Windows program made.</source>
        <translation>Уже имеющийся файл бумажника (.wal), в том числе созданный программой для Windows.</translation>
    </message>
    <message>
        <source>Import from another password manager</source>
        <translation>Импорт из другого менеджера паролей</translation>
    </message>
    <message>
        <source>An export of KeePass or KeePassXC, Bitwarden, Chrome or Firefox, into a new wallet.</source>
        <translation>Экспорт KeePass или KeePassXC, Bitwarden, Chrome или Firefox — в новый бумажник.</translation>
    </message>
    <message>
        <source>A new wallet</source>
        <translation>Новый бумажник</translation>
    </message>
    <message>
        <source>A new wallet with what you import</source>
        <translation>Новый бумажник с импортируемыми данными</translation>
    </message>
    <message>
        <source>The whole wallet is encrypted with this password. Keep it safe: without it nobody can open the wallet, not even you.</source>
        <translation>Весь бумажник шифруется этим паролем. Берегите его: без него никто не откроет бумажник, даже вы.</translation>
    </message>
    <message>
        <source>The wallet needs a name.</source>
        <translation>У бумажника должно быть имя.</translation>
    </message>
    <message>
        <source>A wallet&apos;s name cannot hold &quot;/&quot;.</source>
        <translation>Имя бумажника не может содержать «/».</translation>
    </message>
    <message>
        <source>Type the wallet&apos;s password twice.</source>
        <translation>Введите пароль бумажника дважды.</translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation>Пароли не совпадают.</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>слабый</translation>
    </message>
    <message>
        <source>fair</source>
        <translation>средний</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>стойкий</translation>
    </message>
    <message>
        <source>Other folder...</source>
        <translation>Другая папка...</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Create wallet</source>
        <translation>Создать бумажник</translation>
    </message>
    <message>
        <source>Wallet &amp;name:</source>
        <translation>&amp;Имя бумажника:</translation>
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
        <translation>П&amp;одтверждение:</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>Стойкость:</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Стойкость</translation>
    </message>
    <message>
        <source>Import: %1</source>
        <translation>Импорт: %1</translation>
    </message>
    <message>
        <source>Create wallet and import</source>
        <translation>Создать бумажник и импортировать</translation>
    </message>
    <message>
        <source>%1 bits, %2</source>
        <translation>%1 бит, %2</translation>
    </message>
</context>
<context>
    <name>CardDisplay</name>
    <message>
        <source>Call this number if card is lost:</source>
        <translation>При утере карты звонить:</translation>
    </message>
    <message>
        <source>Expires : </source>
        <translation>Действует до : </translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>Показать пароль</translation>
    </message>
    <message>
        <source>Hide Password</source>
        <translation>Скрыть пароль</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source> Account</source>
        <translation> счёт</translation>
    </message>
    <message>
        <source>Sort Code : </source>
        <translation>Код банка : </translation>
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
        <translation>Номер доступа : </translation>
    </message>
    <message>
        <source>Card Number : </source>
        <translation>Номер карты : </translation>
    </message>
    <message>
        <source>Call if card is lost: </source>
        <translation>При утере звонить: </translation>
    </message>
    <message>
        <source>Licence Number : </source>
        <translation>Госномер : </translation>
    </message>
    <message>
        <source>Expires On  : </source>
        <translation>Действует до  : </translation>
    </message>
    <message>
        <source>Vehicle Number : </source>
        <translation>Номер кузова : </translation>
    </message>
    <message>
        <source>Cylinders : </source>
        <translation>Цилиндры : </translation>
    </message>
    <message>
        <source>Insurance Company : </source>
        <translation>Страховая : </translation>
    </message>
    <message>
        <source>Policy Number : </source>
        <translation>Номер полиса : </translation>
    </message>
    <message>
        <source>Insurance Phone : </source>
        <translation>Телефон страховой : </translation>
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
        <translation>Талия : </translation>
    </message>
    <message>
        <source>Inseam : </source>
        <translation>Длина брюк : </translation>
    </message>
    <message>
        <source>Shoe : </source>
        <translation>Обувь : </translation>
    </message>
    <message>
        <source>Pants : </source>
        <translation>Брюки : </translation>
    </message>
    <message>
        <source>Shirt : </source>
        <translation>Рубашка : </translation>
    </message>
    <message>
        <source>Skirt : </source>
        <translation>Юбка : </translation>
    </message>
    <message>
        <source>Neck : </source>
        <translation>Воротник : </translation>
    </message>
    <message>
        <source>Glove : </source>
        <translation>Перчатки : </translation>
    </message>
    <message>
        <source>Work Phone : </source>
        <translation>Рабочий тел. : </translation>
    </message>
    <message>
        <source>Home Phone : </source>
        <translation>Домашний тел. : </translation>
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
        <translation>Место : </translation>
    </message>
    <message>
        <source>License Number : </source>
        <translation>Номер прав : </translation>
    </message>
    <message>
        <source>State/City/Location: </source>
        <translation>Регион/город/место: </translation>
    </message>
    <message>
        <source>Date Issued : </source>
        <translation>Выдано : </translation>
    </message>
    <message>
        <source>Expiration Date : </source>
        <translation>Действует до : </translation>
    </message>
    <message>
        <source>Emergency Numbers</source>
        <translation>Экстренные номера</translation>
    </message>
    <message>
        <source>Fire : </source>
        <translation>Пожарные : </translation>
    </message>
    <message>
        <source>Ambulance : </source>
        <translation>Скорая : </translation>
    </message>
    <message>
        <source>Police : </source>
        <translation>Полиция : </translation>
    </message>
    <message>
        <source>Doctor : </source>
        <translation>Врач : </translation>
    </message>
    <message>
        <source>Poison : </source>
        <translation>Токсикология : </translation>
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
        <translation>Группа : </translation>
    </message>
    <message>
        <source>Plan : </source>
        <translation>Программа : </translation>
    </message>
    <message>
        <source>Telephone : </source>
        <translation>Телефон : </translation>
    </message>
    <message>
        <source>Plan Sponsor : </source>
        <translation>Страхователь : </translation>
    </message>
    <message>
        <source>Type : </source>
        <translation>Вид : </translation>
    </message>
    <message>
        <source>Expires On : </source>
        <translation>Действует до : </translation>
    </message>
    <message>
        <source>Doctor name : </source>
        <translation>Врач : </translation>
    </message>
    <message>
        <source>Doctor phone : </source>
        <translation>Телефон врача : </translation>
    </message>
    <message>
        <source>Base Curve </source>
        <translation>Кривизна </translation>
    </message>
    <message>
        <source>Diameter </source>
        <translation>Диаметр </translation>
    </message>
    <message>
        <source>Power </source>
        <translation>Оптич. сила </translation>
    </message>
    <message>
        <source>Left </source>
        <translation>Лев. </translation>
    </message>
    <message>
        <source>Right </source>
        <translation>Пр. </translation>
    </message>
    <message>
        <source>Pupil: </source>
        <translation>Межзрачковое: </translation>
    </message>
    <message>
        <source>IdNumber : </source>
        <translation>Номер : </translation>
    </message>
    <message>
        <source>ExpiresOn : </source>
        <translation>Действует до : </translation>
    </message>
    <message>
        <source>Type </source>
        <translation>Тип </translation>
    </message>
    <message>
        <source>State Code </source>
        <translation>Страна </translation>
    </message>
    <message>
        <source>Passport No </source>
        <translation>Номер паспорта </translation>
    </message>
    <message>
        <source>Surname </source>
        <translation>Фамилия </translation>
    </message>
    <message>
        <source>Given Names : </source>
        <translation>Имя : </translation>
    </message>
    <message>
        <source>Nationality : </source>
        <translation>Гражданство : </translation>
    </message>
    <message>
        <source>Sex : </source>
        <translation>Пол : </translation>
    </message>
    <message>
        <source>Date Of Birth: </source>
        <translation>Дата рожд.: </translation>
    </message>
    <message>
        <source>Birth Place: </source>
        <translation>Место рождения: </translation>
    </message>
    <message>
        <source>Date Of Issue : </source>
        <translation>Дата выдачи : </translation>
    </message>
    <message>
        <source>Date Of Expiry : </source>
        <translation>Действует до : </translation>
    </message>
    <message>
        <source>System : </source>
        <translation>Система : </translation>
    </message>
    <message>
        <source>Username : </source>
        <translation>Пользователь : </translation>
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
        <translation>Приём : </translation>
    </message>
    <message>
        <source>Brand : </source>
        <translation>Марка : </translation>
    </message>
    <message>
        <source>Purchase Date : </source>
        <translation>Дата покупки : </translation>
    </message>
    <message>
        <source>Pharmacy : </source>
        <translation>Аптека : </translation>
    </message>
    <message>
        <source>Doctors Phone : </source>
        <translation>Телефон врача : </translation>
    </message>
    <message>
        <source>Serial Number : </source>
        <translation>Серийный номер : </translation>
    </message>
    <message>
        <source>Model Number : </source>
        <translation>Номер модели : </translation>
    </message>
    <message>
        <source>Purchase Location : </source>
        <translation>Где куплено : </translation>
    </message>
    <message>
        <source>Social Security</source>
        <translation>Социальное страхование</translation>
    </message>
    <message>
        <source>Manufacturer : </source>
        <translation>Производитель : </translation>
    </message>
    <message>
        <source>Version : </source>
        <translation>Версия : </translation>
    </message>
    <message>
        <source>Purchased Form : </source>
        <translation>Где куплено : </translation>
    </message>
    <message>
        <source>Play : </source>
        <translation>Прослушать : </translation>
    </message>
    <message>
        <source>Delete It : </source>
        <translation>Удалить : </translation>
    </message>
    <message>
        <source>Save : </source>
        <translation>Сохранить : </translation>
    </message>
    <message>
        <source>Record : </source>
        <translation>Записать : </translation>
    </message>
    <message>
        <source>Next : </source>
        <translation>Следующее : </translation>
    </message>
    <message>
        <source>Prev : </source>
        <translation>Предыдущее : </translation>
    </message>
    <message>
        <source>Rewind : </source>
        <translation>Назад : </translation>
    </message>
    <message>
        <source>FFwd : </source>
        <translation>Вперёд : </translation>
    </message>
    <message>
        <source>Help : </source>
        <translation>Справка : </translation>
    </message>
    <message>
        <source>Password : </source>
        <translation>Пароль : </translation>
    </message>
    <message>
        <source>Voter Number : </source>
        <translation>Номер избирателя : </translation>
    </message>
    <message>
        <source>Ward : </source>
        <translation>Округ : </translation>
    </message>
    <message>
        <source>Precinct : </source>
        <translation>Участок : </translation>
    </message>
    <message>
        <source>Issue Date : </source>
        <translation>Выдано : </translation>
    </message>
    <message>
        <source>Voting Location : </source>
        <translation>Место голосования : </translation>
    </message>
    <message>
        <source>Congress : </source>
        <translation>Конгресс : </translation>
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
        <translation>Представитель</translation>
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
        <translation>Показать PIN</translation>
    </message>
    <message>
        <source>Hide Pin</source>
        <translation>Скрыть PIN</translation>
    </message>
</context>
<context>
    <name>CardEditor</name>
    <message>
        <source>Card Name:</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Заметки:</translation>
    </message>
    <message>
        <source>Bank Name:</source>
        <translation>Банк:</translation>
    </message>
    <message>
        <source>Account Number:</source>
        <translation>Номер счёта:</translation>
    </message>
    <message>
        <source>Account Type:</source>
        <translation>Вид счёта:</translation>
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
        <translation>Код банка:</translation>
    </message>
    <message>
        <source>SWIFT Code:</source>
        <translation>Код SWIFT:</translation>
    </message>
    <message>
        <source>Person Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>Card Provider:</source>
        <translation>Оператор карты:</translation>
    </message>
    <message>
        <source>Access Number:</source>
        <translation>Номер доступа:</translation>
    </message>
    <message>
        <source>Card Number:</source>
        <translation>Номер карты:</translation>
    </message>
    <message>
        <source>Number To Call If Card Is Lost:</source>
        <translation>Звонить при утере карты:</translation>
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
        <translation>Год:</translation>
    </message>
    <message>
        <source>Cylinders:</source>
        <translation>Цилиндры:</translation>
    </message>
    <message>
        <source>License Number:</source>
        <translation>Госномер:</translation>
    </message>
    <message>
        <source>Expires On:</source>
        <translation>Действует до:</translation>
    </message>
    <message>
        <source>Vehicle Number:</source>
        <translation>Номер кузова:</translation>
    </message>
    <message>
        <source>Insurance Company:</source>
        <translation>Страховая компания:</translation>
    </message>
    <message>
        <source>Policy Number:</source>
        <translation>Номер полиса:</translation>
    </message>
    <message>
        <source>Insurance Phone:</source>
        <translation>Телефон страховой:</translation>
    </message>
    <message>
        <source>Insurance Expires On:</source>
        <translation>Страховка до:</translation>
    </message>
    <message>
        <source>Size For:</source>
        <translation>Чьи размеры:</translation>
    </message>
    <message>
        <source>Suit:</source>
        <translation>Костюм:</translation>
    </message>
    <message>
        <source>Waist:</source>
        <translation>Талия:</translation>
    </message>
    <message>
        <source>Inseam:</source>
        <translation>Длина брюк:</translation>
    </message>
    <message>
        <source>Shoe:</source>
        <translation>Обувь:</translation>
    </message>
    <message>
        <source>Pants:</source>
        <translation>Брюки:</translation>
    </message>
    <message>
        <source>Skirt:</source>
        <translation>Юбка:</translation>
    </message>
    <message>
        <source>Shirt:</source>
        <translation>Рубашка:</translation>
    </message>
    <message>
        <source>Neck:</source>
        <translation>Воротник:</translation>
    </message>
    <message>
        <source>Glove:</source>
        <translation>Перчатки:</translation>
    </message>
    <message>
        <source>Lock:</source>
        <translation>Замок:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Место:</translation>
    </message>
    <message>
        <source>Combination:</source>
        <translation>Комбинация:</translation>
    </message>
    <message>
        <source>Card name:</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Фамилия:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Должность:</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>Компания:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Эл. почта:</translation>
    </message>
    <message>
        <source>Work Phone:</source>
        <translation>Рабочий тел.:</translation>
    </message>
    <message>
        <source>Home Phone:</source>
        <translation>Домашний тел.:</translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation>Факс:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Адрес:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Город:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Регион:</translation>
    </message>
    <message>
        <source>ZIP:</source>
        <translation>Индекс:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Страна:</translation>
    </message>
    <message>
        <source>Card type:</source>
        <translation>Тип карты:</translation>
    </message>
    <message>
        <source>Expiration date:</source>
        <translation>Действует до:</translation>
    </message>
    <message>
        <source>Cardholder:</source>
        <translation>Держатель карты:</translation>
    </message>
    <message>
        <source>Number to Call If Card Is lost Or Stolen:</source>
        <translation>Звонить при утере или краже:</translation>
    </message>
    <message>
        <source>Driver&apos;s License Number:</source>
        <translation>Номер водительского удостоверения:</translation>
    </message>
    <message>
        <source>State/City/Location:</source>
        <translation>Регион/город/место:</translation>
    </message>
    <message>
        <source>Date Issued:</source>
        <translation>Дата выдачи:</translation>
    </message>
    <message>
        <source>Expiration Date:</source>
        <translation>Действует до:</translation>
    </message>
    <message>
        <source>Fire:</source>
        <translation>Пожарные:</translation>
    </message>
    <message>
        <source>Ambulance:</source>
        <translation>Скорая:</translation>
    </message>
    <message>
        <source>Police:</source>
        <translation>Полиция:</translation>
    </message>
    <message>
        <source>Doctor:</source>
        <translation>Врач:</translation>
    </message>
    <message>
        <source>Poison:</source>
        <translation>Токсикология:</translation>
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
        <translation>Группа:</translation>
    </message>
    <message>
        <source>Plan:</source>
        <translation>Программа:</translation>
    </message>
    <message>
        <source>Phone Number :</source>
        <translation>Телефон :</translation>
    </message>
    <message>
        <source>Plan Sponsor:</source>
        <translation>Страхователь:</translation>
    </message>
    <message>
        <source>Card Title:</source>
        <translation>Заголовок карточки:</translation>
    </message>
    <message>
        <source>Country or Organization:</source>
        <translation>Страна или организация:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>Policy No:</source>
        <translation>Номер полиса:</translation>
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
        <translation>Тип линз:</translation>
    </message>
    <message>
        <source>R. eye:</source>
        <translation>Прав. глаз:</translation>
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
        <translation>Диам.:</translation>
    </message>
    <message>
        <source>L. eye:</source>
        <translation>Лев. глаз:</translation>
    </message>
    <message>
        <source>Pupil Distance(mm.):</source>
        <translation>Межзрачковое (мм):</translation>
    </message>
    <message>
        <source>Doctor&apos;s Name:</source>
        <translation>Врач:</translation>
    </message>
    <message>
        <source>Doctor&apos;s Phone #:</source>
        <translation>Телефон врача:</translation>
    </message>
    <message>
        <source>Library Name:</source>
        <translation>Библиотека:</translation>
    </message>
    <message>
        <source>Library Card Number:</source>
        <translation>Номер читательского билета:</translation>
    </message>
    <message>
        <source>Company (airline, hotel, rental agency):</source>
        <translation>Компания (авиалиния, отель, прокат):</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>Телефон:</translation>
    </message>
    <message>
        <source>Expires on:</source>
        <translation>Действует до:</translation>
    </message>
    <message>
        <source>State Code:</source>
        <translation>Код страны:</translation>
    </message>
    <message>
        <source>Passport No:</source>
        <translation>Номер паспорта:</translation>
    </message>
    <message>
        <source>Surname:</source>
        <translation>Фамилия:</translation>
    </message>
    <message>
        <source>Given Names:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Пол:</translation>
    </message>
    <message>
        <source>Birth Date:</source>
        <translation>Дата рождения:</translation>
    </message>
    <message>
        <source>Place of Birth:</source>
        <translation>Место рождения:</translation>
    </message>
    <message>
        <source>Nationality:</source>
        <translation>Гражданство:</translation>
    </message>
    <message>
        <source>Date of issue:</source>
        <translation>Дата выдачи:</translation>
    </message>
    <message>
        <source>Date of expiration:</source>
        <translation>Действует до:</translation>
    </message>
    <message>
        <source>Authority:</source>
        <translation>Кем выдан:</translation>
    </message>
    <message>
        <source>System:</source>
        <translation>Система:</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Access info (phone number or URL):</source>
        <translation>Доступ (телефон или URL):</translation>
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
        <translation>Приём:</translation>
    </message>
    <message>
        <source>Brand:</source>
        <translation>Марка:</translation>
    </message>
    <message>
        <source>Purchase Date:</source>
        <translation>Дата покупки:</translation>
    </message>
    <message>
        <source>Pharmacy:</source>
        <translation>Аптека:</translation>
    </message>
    <message>
        <source>Doctor&apos;s Phone No:</source>
        <translation>Телефон врача:</translation>
    </message>
    <message>
        <source>Product:</source>
        <translation>Изделие:</translation>
    </message>
    <message>
        <source>Serial No:</source>
        <translation>Серийный №:</translation>
    </message>
    <message>
        <source>Model No:</source>
        <translation>Модель №:</translation>
    </message>
    <message>
        <source>Purchase Location:</source>
        <translation>Где куплено:</translation>
    </message>
    <message>
        <source>SSN:</source>
        <translation>Номер:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Версия:</translation>
    </message>
    <message>
        <source>Manifacturer:</source>
        <translation>Производитель:</translation>
    </message>
    <message>
        <source>Purchased From:</source>
        <translation>Где куплено:</translation>
    </message>
    <message>
        <source>Access No:</source>
        <translation>Номер доступа:</translation>
    </message>
    <message>
        <source>Play:</source>
        <translation>Прослушать:</translation>
    </message>
    <message>
        <source>Next:</source>
        <translation>Следующее:</translation>
    </message>
    <message>
        <source>Prev:</source>
        <translation>Предыдущее:</translation>
    </message>
    <message>
        <source>Record:</source>
        <translation>Записать:</translation>
    </message>
    <message>
        <source>FFwd:</source>
        <translation>Вперёд:</translation>
    </message>
    <message>
        <source>Help:</source>
        <translation>Справка:</translation>
    </message>
    <message>
        <source>Del:</source>
        <translation>Удалить:</translation>
    </message>
    <message>
        <source>Save:</source>
        <translation>Сохранить:</translation>
    </message>
    <message>
        <source>Rewind:</source>
        <translation>Назад:</translation>
    </message>
    <message>
        <source>Voter number:</source>
        <translation>Номер избирателя:</translation>
    </message>
    <message>
        <source>Wand:</source>
        <translation>Округ:</translation>
    </message>
    <message>
        <source>Precinct:</source>
        <translation>Участок:</translation>
    </message>
    <message>
        <source>Issue date:</source>
        <translation>Дата выдачи:</translation>
    </message>
    <message>
        <source>Voting location:</source>
        <translation>Место голосования:</translation>
    </message>
    <message>
        <source>Congress:</source>
        <translation>Конгресс:</translation>
    </message>
    <message>
        <source>State Senate:</source>
        <translation>Сенат штата:</translation>
    </message>
    <message>
        <source>State Representative:</source>
        <translation>Представитель штата:</translation>
    </message>
    <message>
        <source>Site Name:</source>
        <translation>Сайт:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Bank Account</source>
        <translation>Банковский счёт</translation>
    </message>
    <message>
        <source>Birthday Card</source>
        <translation>День рождения</translation>
    </message>
    <message>
        <source>Calling Card</source>
        <translation>Телефонная карта</translation>
    </message>
    <message>
        <source>Car Info</source>
        <translation>Автомобиль</translation>
    </message>
    <message>
        <source>Clothes Size</source>
        <translation>Размеры одежды</translation>
    </message>
    <message>
        <source>Combination Lock</source>
        <translation>Кодовый замок</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Контакт</translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation>Кредитная карта</translation>
    </message>
    <message>
        <source>Driver&apos;s License</source>
        <translation>Водительское удостоверение</translation>
    </message>
    <message>
        <source>Driver License</source>
        <translation>Водительское удостоверение</translation>
    </message>
    <message>
        <source>Emergensy Numbes</source>
        <translation>Экстренные номера</translation>
    </message>
    <message>
        <source>Emergency Numbers</source>
        <translation>Экстренные номера</translation>
    </message>
    <message>
        <source>Free form</source>
        <translation>Свободная форма</translation>
    </message>
    <message>
        <source>Free Form</source>
        <translation>Свободная форма</translation>
    </message>
    <message>
        <source>General purpose</source>
        <translation>Общая</translation>
    </message>
    <message>
        <source>General Purpose</source>
        <translation>Общая</translation>
    </message>
    <message>
        <source>Health numbers</source>
        <translation>Медицинская страховка</translation>
    </message>
    <message>
        <source>Health Number</source>
        <translation>Медицинская страховка</translation>
    </message>
    <message>
        <source>ID Card</source>
        <translation>Удостоверение личности</translation>
    </message>
    <message>
        <source>Insurance Policy</source>
        <translation>Страховой полис</translation>
    </message>
    <message>
        <source>Lens prescription</source>
        <translation>Рецепт на линзы</translation>
    </message>
    <message>
        <source>Lens Prescription</source>
        <translation>Рецепт на линзы</translation>
    </message>
    <message>
        <source>Library card</source>
        <translation>Читательский билет</translation>
    </message>
    <message>
        <source>Library Card</source>
        <translation>Читательский билет</translation>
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
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Social Security Number</source>
        <translation>Номер соцстрахования</translation>
    </message>
    <message>
        <source>Software Serial Number</source>
        <translation>Ключ программы</translation>
    </message>
    <message>
        <source>Voice mail info</source>
        <translation>Голосовая почта</translation>
    </message>
    <message>
        <source>Voice Mail Info</source>
        <translation>Голосовая почта</translation>
    </message>
    <message>
        <source>Voter card</source>
        <translation>Карточка избирателя</translation>
    </message>
    <message>
        <source>Card Voter Card</source>
        <translation>Карточка избирателя</translation>
    </message>
    <message>
        <source>Web Site</source>
        <translation>Веб-сайт</translation>
    </message>
</context>
<context>
    <name>CardKind</name>
    <message>
        <source>Bank Account</source>
        <translation>Банковский счёт</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>День рождения</translation>
    </message>
    <message>
        <source>Calling Card</source>
        <translation>Телефонная карта</translation>
    </message>
    <message>
        <source>Car Info</source>
        <translation>Автомобиль</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Clothes Sizes</source>
        <translation>Размеры одежды</translation>
    </message>
    <message>
        <source>Combination Lock</source>
        <translation>Кодовый замок</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Контакт</translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation>Кредитная карта</translation>
    </message>
    <message>
        <source>Driver&apos;s License</source>
        <translation>Водительское удостоверение</translation>
    </message>
    <message>
        <source>Emergency Numbers</source>
        <translation>Экстренные номера</translation>
    </message>
    <message>
        <source>Free Form</source>
        <translation>Свободная форма</translation>
    </message>
    <message>
        <source>General Purpose</source>
        <translation>Общая</translation>
    </message>
    <message>
        <source>Health Numbers</source>
        <translation>Медицинская страховка</translation>
    </message>
    <message>
        <source>ID Card</source>
        <translation>Удостоверение личности</translation>
    </message>
    <message>
        <source>Insurance Policy</source>
        <translation>Страховой полис</translation>
    </message>
    <message>
        <source>Lens Prescription</source>
        <translation>Рецепт на линзы</translation>
    </message>
    <message>
        <source>Library Card</source>
        <translation>Читательский билет</translation>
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
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Social Security Number</source>
        <translation>Номер соцстрахования</translation>
    </message>
    <message>
        <source>Software Serial Number</source>
        <translation>Ключ программы</translation>
    </message>
    <message>
        <source>Voice Mail Info</source>
        <translation>Голосовая почта</translation>
    </message>
    <message>
        <source>Voter Card</source>
        <translation>Карточка избирателя</translation>
    </message>
    <message>
        <source>Web Site</source>
        <translation>Веб-сайт</translation>
    </message>
</context>
<context>
    <name>ClipboardTexts</name>
    <message>
        <source>Copy %1</source>
        <translation>Копировать: %1</translation>
    </message>
    <message>
        <source>%1 copied to the clipboard, cleared in %2 s</source>
        <translation>%1 скопировано в буфер обмена, очистка через %2 с</translation>
    </message>
    <message>
        <source>Clipboard cleared</source>
        <translation>Буфер обмена очищен</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Создать</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Создать новый бумажник
Создать</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Открыть существующий бумажник
Открыть</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Печать...</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Напечатать карточки
Печать</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Настройка п&amp;ечати...</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Изменить принтер и параметры печати
Настройка печати</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Импорт...</translation>
    </message>
    <message>
        <source>Add the passwords exported by another password manager
Import</source>
        <translation>Добавить пароли, экспортированные другим менеджером паролей
Импорт</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Экспорт...</translation>
    </message>
    <message>
        <source>Write the cards in another password manager&apos;s format
Export</source>
        <translation>Записать карточки в формате другого менеджера паролей
Экспорт</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Завершить работу программы
Выход</translation>
    </message>
    <message>
        <source>&amp;Export </source>
        <translation>&amp;Экспорт </translation>
    </message>
    <message>
        <source>Export Contents to Text File</source>
        <translation>Экспортировать содержимое в текстовый файл</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>&amp;Заблокировать</translation>
    </message>
    <message>
        <source>Lock Wallet
Lock</source>
        <translation>Заблокировать бумажник
Заблокировать</translation>
    </message>
    <message>
        <source>&amp;Options ...</source>
        <translation>&amp;Параметры ...</translation>
    </message>
    <message>
        <source>Change Options</source>
        <translation>Изменить параметры</translation>
    </message>
    <message>
        <source>&amp;Password ...</source>
        <translation>Па&amp;роль ...</translation>
    </message>
    <message>
        <source>&amp;Health Report...</source>
        <translation>&amp;Отчёт о надёжности...</translation>
    </message>
    <message>
        <source>Find weak, reused and breached passwords and cards that expire
Health Report</source>
        <translation>Найти слабые, повторяющиеся и утёкшие пароли и истекающие карточки
Отчёт о надёжности</translation>
    </message>
    <message>
        <source>Copy One-Time C&amp;ode</source>
        <translation>Копировать одноразовый к&amp;од</translation>
    </message>
    <message>
        <source>Copy the card&apos;s one-time code
Copy One-Time Code</source>
        <translation>Скопировать одноразовый код карточки
Копировать одноразовый код</translation>
    </message>
    <message>
        <source>&amp;Security...</source>
        <translation>&amp;Безопасность...</translation>
    </message>
    <message>
        <source>Choose how the wallet file is encrypted
Security</source>
        <translation>Выбрать, как шифруется файл бумажника
Безопасность</translation>
    </message>
    <message>
        <source>&amp;Delete Category</source>
        <translation>&amp;Удалить категорию</translation>
    </message>
    <message>
        <source>Delete C&amp;ard</source>
        <translation>Удалить к&amp;арточку</translation>
    </message>
    <message>
        <source>Edit Ca&amp;tegory</source>
        <translation>Изменить ка&amp;тегорию</translation>
    </message>
    <message>
        <source>&amp;Edit Card</source>
        <translation>&amp;Изменить карточку</translation>
    </message>
    <message>
        <source>New Cate&amp;gory</source>
        <translation>Новая кате&amp;гория</translation>
    </message>
    <message>
        <source>Create New Category
New Category</source>
        <translation>Создать новую категорию
Новая категория</translation>
    </message>
    <message>
        <source>&amp;New Card</source>
        <translation>Новая карто&amp;чка</translation>
    </message>
    <message>
        <source>Create New Card\New Card</source>
        <translation>Создать новую карточку\Новая карточка</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete Category/Card
Delete</source>
        <translation>Удалить категорию или карточку
Удалить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Edit the selected card or category
Edit</source>
        <translation>Изменить выбранную карточку или категорию
Изменить</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Найти</translation>
    </message>
    <message>
        <source>Find
Find</source>
        <translation>Найти
Найти</translation>
    </message>
    <message>
        <source>Find P&amp;rev ...</source>
        <translation>Найти п&amp;редыдущее ...</translation>
    </message>
    <message>
        <source>Find Prev
Prev</source>
        <translation>Найти предыдущее
Предыдущее</translation>
    </message>
    <message>
        <source>Find Ne&amp;xt ...</source>
        <translation>Найти &amp;следующее ...</translation>
    </message>
    <message>
        <source>Find Next
Next</source>
        <translation>Найти следующее
Следующее</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Быстрый поиск</translation>
    </message>
    <message>
        <source>Find cards as you type
Search</source>
        <translation>Искать карточки по мере ввода
Поиск</translation>
    </message>
    <message>
        <source>Copy Se&amp;cret</source>
        <translation>Копировать с&amp;екрет</translation>
    </message>
    <message>
        <source>Copy the card&apos;s password or PIN to the clipboard
Copy Secret</source>
        <translation>Скопировать пароль или PIN-код карточки в буфер обмена
Копировать секрет</translation>
    </message>
    <message>
        <source>Copy &amp;User Name</source>
        <translation>Копировать имя &amp;пользователя</translation>
    </message>
    <message>
        <source>Copy the card&apos;s user name or number to the clipboard
Copy User Name</source>
        <translation>Скопировать имя пользователя или номер карточки в буфер обмена
Копировать имя пользователя</translation>
    </message>
    <message>
        <source>Open UR&amp;L</source>
        <translation>Открыть UR&amp;L</translation>
    </message>
    <message>
        <source>Open the card&apos;s web or mail address
Open URL</source>
        <translation>Открыть веб-адрес или адрес почты карточки
Открыть URL</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Вырезать выделенное в буфер обмена
Вырезать</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Скопировать выделенное в буфер обмена
Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Вставить содержимое буфера обмена
Вставить</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Разделы справки</translation>
    </message>
    <message>
        <source>List Help topics
Help Topics</source>
        <translation>Показать разделы справки
Разделы справки</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>DialogTexts</name>
    <message>
        <source>Enter password</source>
        <translation>Ввод пароля</translation>
    </message>
    <message>
        <source>Strong format (recommended): the whole wallet encrypted
Unchecked: the classic format the Windows program reads</source>
        <translation>Стойкий формат (рекомендуется): шифруется весь бумажник
Без отметки: классический формат, который читает программа для Windows</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Keep the desktop&apos;s passwords (Secret Service)</source>
        <translation>Хранить пароли рабочего стола (Secret Service)</translation>
    </message>
    <message>
        <source>Create category</source>
        <translation>Создание категории</translation>
    </message>
    <message>
        <source>Edit category</source>
        <translation>Изменение категории</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открытие файла</translation>
    </message>
    <message>
        <source>Last Opened File Does not Exist !</source>
        <translation>Последний открытый файл не существует!</translation>
    </message>
    <message>
        <source>Keldra files (*.wal)|*.wal|</source>
        <translation>Файлы Keldra (*.wal)|*.wal|</translation>
    </message>
</context>
<context>
    <name>EditorTexts</name>
    <message>
        <source>Create New Card</source>
        <translation>Новая карточка</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Изменение: %1</translation>
    </message>
    <message>
        <source>Select Card</source>
        <translation>Выбор карточки</translation>
    </message>
    <message>
        <source>Graphic files|*.bmp;*.jpg;*.gif|All files(*.*)|*.*||</source>
        <translation>Графические файлы|*.bmp;*.jpg;*.gif|Все файлы(*.*)|*.*||</translation>
    </message>
    <message>
        <source>Wave files (*.wav)|*.wav|</source>
        <translation>Файлы Wave (*.wav)|*.wav|</translation>
    </message>
</context>
<context>
    <name>FileFilters</name>
    <message>
        <source>Text Files (*.txt)|*.txt|</source>
        <translation>Текстовые файлы (*.txt)|*.txt|</translation>
    </message>
</context>
<context>
    <name>HealthReport</name>
    <message>
        <source>in the breach list</source>
        <translation>в списке утечек</translation>
    </message>
    <message>
        <source>by the range service</source>
        <translation>службой диапазонов</translation>
    </message>
    <message>
        <source>Licence Expires On</source>
        <translation>Регистрация до</translation>
    </message>
    <message>
        <source>Insurance Expires On</source>
        <translation>Страховка до</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Действует до</translation>
    </message>
    <message>
        <source>Expiration Date</source>
        <translation>Действует до</translation>
    </message>
    <message>
        <source>Expires On</source>
        <translation>Действует до</translation>
    </message>
    <message>
        <source>Date Of Expiry</source>
        <translation>Действует до</translation>
    </message>
    <message>
        <source>strength %1 of 4: %2</source>
        <translation>стойкость %1 из 4: %2</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: %3</source>
        <translation>%1 «%2»: %3</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: expired on %3</source>
        <translation>%1 «%2»: истёк %3</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: expires today, %3</source>
        <translation>%1 «%2»: истекает сегодня, %3</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: expires in 1 day, on %3</source>
        <translation>%1 «%2»: истекает через 1 день, %3</translation>
    </message>
    <message numerus="yes">
        <source>%1 &quot;%2&quot;: expires in %n days, on %3</source>
        <translation>
            <numerusform>%1 «%2»: истекает через %n день, %3</numerusform>
            <numerusform>%1 «%2»: истекает через %n дня, %3</numerusform>
            <numerusform>%1 «%2»: истекает через %n дней, %3</numerusform>
        </translation>
    </message>
    <message>
        <source>seen 1 time %1</source>
        <translation>встречен 1 раз %1</translation>
    </message>
    <message numerus="yes">
        <source>seen %n times %1</source>
        <translation>
            <numerusform>встречен %n раз %1</numerusform>
            <numerusform>встречен %n раза %1</numerusform>
            <numerusform>встречен %n раз %1</numerusform>
        </translation>
    </message>
    <message>
        <source>seen %1 times %2</source>
        <translation>встречен %1 раз %2</translation>
    </message>
    <message>
        <source>the same password as 1 other card: %1</source>
        <translation>тот же пароль, что у 1 другой карточки: %1</translation>
    </message>
    <message numerus="yes">
        <source>the same password as %n other cards: %1 and %2 more</source>
        <translation>
            <numerusform>тот же пароль, что у %n другой карточки: %1 и ещё %2</numerusform>
            <numerusform>тот же пароль, что у %n других карточек: %1 и ещё %2</numerusform>
            <numerusform>тот же пароль, что у %n других карточек: %1 и ещё %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the same password as %n other cards: %1</source>
        <translation>
            <numerusform>тот же пароль, что у %n другой карточки: %1</numerusform>
            <numerusform>тот же пароль, что у %n других карточек: %1</numerusform>
            <numerusform>тот же пароль, что у %n других карточек: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the year %1 is out of range</source>
        <translation>год %1 вне допустимого диапазона</translation>
    </message>
    <message>
        <source>there is no month %1</source>
        <translation>месяца %1 не существует</translation>
    </message>
    <message>
        <source>the month has no day %1</source>
        <translation>в этом месяце нет %1-го числа</translation>
    </message>
    <message>
        <source>not a date this can read</source>
        <translation>дата не распознана</translation>
    </message>
    <message>
        <source>the number could be a day or a year</source>
        <translation>число может быть днём или годом</translation>
    </message>
    <message>
        <source>the day and the month could be either way</source>
        <translation>день и месяц можно понять в любом порядке</translation>
    </message>
    <message>
        <source>a year alone is not a date</source>
        <translation>один год — это ещё не дата</translation>
    </message>
    <message>
        <source>Common words and passwords are easy to guess.</source>
        <translation>Распространённые слова и пароли легко угадать.</translation>
    </message>
    <message>
        <source>Common words are easy to guess, also with &quot;@&quot; for &quot;a&quot; or &quot;0&quot; for &quot;o&quot;.</source>
        <translation>Распространённые слова легко угадать, даже с «@» вместо «a» или «0» вместо «o».</translation>
    </message>
    <message>
        <source>It holds the card&apos;s own name or user name.</source>
        <translation>Он содержит название карточки или имя пользователя.</translation>
    </message>
    <message>
        <source>It holds the card&apos;s own name or user name, with letters swapped for look-alikes.</source>
        <translation>Он содержит название карточки или имя пользователя с буквами, заменёнными похожими знаками.</translation>
    </message>
    <message>
        <source>Repeats like &quot;aaa&quot; or &quot;abcabc&quot; are easy to guess.</source>
        <translation>Повторы вроде «aaa» или «abcabc» легко угадать.</translation>
    </message>
    <message>
        <source>Sequences like &quot;abc&quot; or &quot;6543&quot; are easy to guess.</source>
        <translation>Последовательности вроде «abc» или «6543» легко угадать.</translation>
    </message>
    <message>
        <source>Rows and patterns of keys on the keyboard are easy to guess.</source>
        <translation>Ряды и узоры клавиш на клавиатуре легко угадать.</translation>
    </message>
    <message>
        <source>Dates are easy to guess.</source>
        <translation>Даты легко угадать.</translation>
    </message>
    <message>
        <source>Years are easy to guess.</source>
        <translation>Годы легко угадать.</translation>
    </message>
    <message>
        <source>It is too short: add a few uncommon words.</source>
        <translation>Он слишком короткий: добавьте несколько необычных слов.</translation>
    </message>
</context>
<context>
    <name>HealthReportModel</name>
    <message>
        <source>Weak passwords</source>
        <translation>Слабые пароли</translation>
    </message>
    <message>
        <source>Reused passwords</source>
        <translation>Повторяющиеся пароли</translation>
    </message>
    <message>
        <source>Breached passwords</source>
        <translation>Утёкшие пароли</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Истекшие</translation>
    </message>
    <message>
        <source>Expiring soon</source>
        <translation>Скоро истекают</translation>
    </message>
    <message>
        <source>Dates that cannot be read</source>
        <translation>Нечитаемые даты</translation>
    </message>
</context>
<context>
    <name>HealthTexts</name>
    <message>
        <source>Health Report</source>
        <translation>Отчёт о надёжности</translation>
    </message>
    <message>
        <source>Expiring within (days):</source>
        <translation>Истекают в течение (дней):</translation>
    </message>
    <message>
        <source>Breach list file:</source>
        <translation>Файл списка утечек:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Обзор...</translation>
    </message>
    <message>
        <source>Choose a breach list (SHA-1 hashes, sorted)</source>
        <translation>Выберите список утечек (хеши SHA-1, отсортированные)</translation>
    </message>
    <message>
        <source>Look up passwords online (off unless you turn it on)</source>
        <translation>Проверять пароли в сети (выключено, пока вы не включите)</translation>
    </message>
    <message>
        <source>Only the first 5 characters of each password&apos;s SHA-1 hash leave this computer;
the service answers with every hash that starts with them, and the match is made here.</source>
        <translation>Компьютер покидают только первые 5 знаков хеша SHA-1 каждого пароля;
служба отвечает всеми хешами, которые с них начинаются, а сравнение выполняется здесь.</translation>
    </message>
    <message>
        <source>Range service address:</source>
        <translation>Адрес службы диапазонов:</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Go to Card</source>
        <translation>К карточке</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Карточка</translation>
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
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Exports of other password managers (*.xml *.csv *.json);;All files (*)</source>
        <translation>Экспорт других менеджеров паролей (*.xml *.csv *.json);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Keldra cannot tell which format this file is in:
&quot;%1&quot;
%2</source>
        <translation>Keldra не может определить формат этого файла:
«%1»
%2</translation>
    </message>
    <message>
        <source>This file could be in more than one format:
&quot;%1&quot;
%2</source>
        <translation>Этот файл может быть в нескольких форматах:
«%1»
%2</translation>
    </message>
    <message>
        <source>Which one is it?</source>
        <translation>Какой из них верный?</translation>
    </message>
</context>
<context>
    <name>ImportSummary</name>
    <message>
        <source>Imported from %1 into %2:</source>
        <translation>Импортировано из %1 в %2:</translation>
    </message>
    <message>
        <source>  categories: %1</source>
        <translation>  категорий: %1</translation>
    </message>
    <message>
        <source>  cards: %1</source>
        <translation>  карточек: %1</translation>
    </message>
    <message>
        <source>  cards: %1 (%2)</source>
        <translation>  карточек: %1 (%2)</translation>
    </message>
    <message>
        <source>  values moved into notes: %1</source>
        <translation>  значений перенесено в заметки: %1</translation>
    </message>
    <message>
        <source>  too large to be sealed, in &quot;%1&quot; (not encrypted): %2</source>
        <translation>  слишком велики для запечатывания, в «%1» (без шифрования): %2</translation>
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
        <translation>&amp;Сервис</translation>
    </message>
    <message>
        <source>&amp;Wallet</source>
        <translation>&amp;Бумажник</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Спр&amp;авка</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Card name can not be empty string</source>
        <translation>Название карточки не может быть пустым</translation>
    </message>
    <message>
        <source>This wallet is kept in the classic format, the one the Windows program reads: it seals each card of an encrypted category in 4096 bytes at most and leaves the rest of the file readable.
Convert it to the strong format before the import? The whole wallet is then encrypted and takes every entry whole; the Windows program cannot open it.
Yes: convert, then import. No: import into the classic wallet. Cancel: import nothing.</source>
        <translation>Этот бумажник хранится в классическом формате, который читает программа для Windows: каждая карточка зашифрованной категории запечатывается не более чем в 4096 байт, а остальная часть файла остаётся читаемой.
Преобразовать его в стойкий формат перед импортом? Тогда весь бумажник будет зашифрован и вместит каждую запись целиком; программа для Windows не сможет его открыть.
Да: преобразовать и импортировать. Нет: импортировать в классический бумажник. Отмена: ничего не импортировать.</translation>
    </message>
    <message>
        <source>Cant save the category</source>
        <translation>Не удаётся сохранить категорию</translation>
    </message>
    <message>
        <source>Nothing was imported: the wallet is as it was.</source>
        <translation>Ничего не импортировано: бумажник не изменился.</translation>
    </message>
    <message>
        <source>This wallet was saved by a newer version of Keldra and cannot be opened here.
Please get the latest version from https://keldra.org/download</source>
        <translation>Этот бумажник сохранён более новой версией Keldra и не может быть открыт здесь.
Загрузите последнюю версию с https://keldra.org/download</translation>
    </message>
    <message>
        <source>Please input wallet password in order to upgrade wallet file to last version!</source>
        <translation>Введите пароль бумажника, чтобы обновить файл до последней версии!</translation>
    </message>
    <message>
        <source>Cannot open file!</source>
        <translation>Не удаётся открыть файл!</translation>
    </message>
    <message>
        <source>Cannot create file!</source>
        <translation>Не удаётся создать файл!</translation>
    </message>
    <message>
        <source>Invalid file format!</source>
        <translation>Неверный формат файла!</translation>
    </message>
    <message>
        <source>Can not open read-only files</source>
        <translation>Нельзя открыть файлы только для чтения</translation>
    </message>
    <message>
        <source>Load unsupported version of CNode!</source>
        <translation>Неподдерживаемая версия записи (CNode)!</translation>
    </message>
    <message>
        <source>The wallet file is damaged or was changed!</source>
        <translation>Файл бумажника повреждён или был изменён!</translation>
    </message>
    <message>
        <source>An error occured while reading from file!</source>
        <translation>При чтении файла произошла ошибка!</translation>
    </message>
    <message>
        <source>The wallet file was replaced or changed by another program, and the two could not be merged.
Nothing was written to it: the change was not saved.</source>
        <translation>Файл бумажника был заменён или изменён другой программой, и объединить их не удалось.
В файл ничего не записано: изменение не сохранено.</translation>
    </message>
    <message>
        <source>The wallet file was removed by another program.
The wallet was written to it anew.</source>
        <translation>Файл бумажника был удалён другой программой.
Бумажник записан в него заново.</translation>
    </message>
    <message>
        <source>The other copy of this wallet has another password.
Enter it to merge its encrypted categories.</source>
        <translation>У другой копии этого бумажника другой пароль.
Введите его, чтобы объединить её зашифрованные категории.</translation>
    </message>
    <message>
        <source>An error occured while initializing passwords!</source>
        <translation>При подготовке паролей произошла ошибка!</translation>
    </message>
    <message>
        <source>Password is incorrect!</source>
        <translation>Неверный пароль!</translation>
    </message>
    <message>
        <source>Wallet is blocked!</source>
        <translation>Бумажник заблокирован!</translation>
    </message>
    <message>
        <source>Wallet is locked!</source>
        <translation>Бумажник заперт!</translation>
    </message>
    <message>
        <source>Passwords entered do not match!</source>
        <translation>Введённые пароли не совпадают!</translation>
    </message>
    <message>
        <source>An error has occured while attempting to set password!</source>
        <translation>При установке пароля произошла ошибка!</translation>
    </message>
    <message>
        <source>New password and retyped password are not the same!</source>
        <translation>Новый пароль и повтор не совпадают!</translation>
    </message>
    <message>
        <source>An error occurred while changing password!</source>
        <translation>При смене пароля произошла ошибка!</translation>
    </message>
    <message>
        <source>Unable to change password
internal error!</source>
        <translation>Не удаётся сменить пароль
внутренняя ошибка!</translation>
    </message>
    <message>
        <source>Unable to change password
Old password is wrong!</source>
        <translation>Не удаётся сменить пароль
Старый пароль неверен!</translation>
    </message>
    <message>
        <source>Lock failed. Exiting ...</source>
        <translation>Не удалось заблокировать. Выход ...</translation>
    </message>
    <message>
        <source>Decrypt data before exporting?</source>
        <translation>Расшифровать данные перед экспортом?</translation>
    </message>
    <message>
        <source>Unable to decrypt data</source>
        <translation>Не удаётся расшифровать данные</translation>
    </message>
    <message>
        <source>Export is done!</source>
        <translation>Экспорт завершён!</translation>
    </message>
    <message>
        <source>No matches found!</source>
        <translation>Совпадений не найдено!</translation>
    </message>
    <message>
        <source>Application is not installed properly!</source>
        <translation>Программа установлена неправильно!</translation>
    </message>
    <message>
        <source>Cannot read Wallet Images</source>
        <translation>Не удаётся прочитать изображения бумажника</translation>
    </message>
    <message>
        <source>Clipboard operation fail!</source>
        <translation>Ошибка операции с буфером обмена!</translation>
    </message>
    <message>
        <source>New password is same as old password!</source>
        <translation>Новый пароль совпадает со старым!</translation>
    </message>
    <message>
        <source>New password and confirm password don&apos;t match!</source>
        <translation>Новый пароль и подтверждение не совпадают!</translation>
    </message>
    <message>
        <source>Field cannot be empty</source>
        <translation>Поле не может быть пустым</translation>
    </message>
    <message>
        <source>Field cannot be 0</source>
        <translation>Поле не может быть равно 0</translation>
    </message>
    <message>
        <source>Category name can not be empty string</source>
        <translation>Название категории не может быть пустым</translation>
    </message>
    <message>
        <source>File Exist. Overwrite?</source>
        <translation>Файл существует. Перезаписать?</translation>
    </message>
    <message>
        <source>Cant save the card</source>
        <translation>Не удаётся сохранить карточку</translation>
    </message>
    <message>
        <source>The card &quot;%1&quot; was removed while its editor was open.
Keep what you entered as a new card?</source>
        <translation>Карточка «%1» была удалена, пока был открыт её редактор.
Сохранить введённое как новую карточку?</translation>
    </message>
    <message>
        <source>What you had open over the wallet waits for its password and would be lost.
Close anyway?</source>
        <translation>Открытое поверх бумажника ждёт его пароля и будет потеряно.
Всё равно закрыть?</translation>
    </message>
    <message>
        <source>Failed to launch help.</source>
        <translation>Не удалось открыть справку.</translation>
    </message>
    <message>
        <source>Warning!
Cannot update card in storage!</source>
        <translation>Внимание!
Не удаётся сохранить карточку!</translation>
    </message>
    <message>
        <source>The category was removed while its dialog was open.</source>
        <translation>Категория была удалена, пока был открыт её диалог.</translation>
    </message>
    <message>
        <source>Warning!
Cannot update category in storage!</source>
        <translation>Внимание!
Не удаётся сохранить категорию!</translation>
    </message>
    <message>
        <source>Delete category &apos;%1&apos;. Are you sure?</source>
        <translation>Удалить категорию «%1». Вы уверены?</translation>
    </message>
    <message>
        <source>Warning!
Cannot delete category in storage</source>
        <translation>Внимание!
Не удаётся удалить категорию</translation>
    </message>
    <message>
        <source>Delete &apos;%1&apos;.
 Are you sure?</source>
        <translation>Удалить «%1».
 Вы уверены?</translation>
    </message>
    <message>
        <source>Warning!
Cannot delete card in storage</source>
        <translation>Внимание!
Не удаётся удалить карточку</translation>
    </message>
    <message>
        <source>The exported file is not encrypted: anyone who can read it can read every password in it. Continue?</source>
        <translation>Экспортированный файл не зашифрован: любой, кто может его прочитать, прочтёт все пароли в нём. Продолжить?</translation>
    </message>
    <message>
        <source>There are not cards in current category!</source>
        <translation>В текущей категории нет карточек!</translation>
    </message>
    <message>
        <source>Printer would not initalize</source>
        <translation>Не удалось подготовить принтер</translation>
    </message>
    <message>
        <source>Could not start page</source>
        <translation>Не удалось начать страницу</translation>
    </message>
    <message>
        <source>The printable area of the page is smaller than one card</source>
        <translation>Область печати страницы меньше одной карточки</translation>
    </message>
    <message>
        <source>Another program, %1, already keeps the desktop&apos;s passwords (Secret Service). Keldra leaves them to it and goes on without them.</source>
        <translation>Другая программа, %1, уже хранит пароли рабочего стола (Secret Service). Keldra оставляет их ей и продолжает работу без них.</translation>
    </message>
    <message>
        <source>Another program already keeps the desktop&apos;s passwords (Secret Service). Keldra leaves them to it and goes on without them.</source>
        <translation>Другая программа уже хранит пароли рабочего стола (Secret Service). Keldra оставляет их ей и продолжает работу без них.</translation>
    </message>
    <message>
        <source>Keldra cannot reach the desktop&apos;s session bus, so it cannot keep the desktop&apos;s passwords (Secret Service).</source>
        <translation>Keldra не может связаться с сеансовой шиной рабочего стола и поэтому не может хранить его пароли (Secret Service).</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>процесс %1</translation>
    </message>
    <message>
        <source>%1 (process %2)</source>
        <translation>%1 (процесс %2)</translation>
    </message>
    <message>
        <source>In the classic format anyone who has the file can read the names, the notes, the tree and every card outside sealed categories, and the sealed cards are kept with a 40-bit key.
Write the wallet in the classic format?</source>
        <translation>В классическом формате любой, у кого есть файл, может прочитать названия, заметки, дерево и все карточки вне запечатанных категорий, а запечатанные карточки защищены лишь 40-битным ключом.
Записать бумажник в классическом формате?</translation>
    </message>
    <message>
        <source>Error while decrypting cards!</source>
        <translation>Ошибка при расшифровке карточек!</translation>
    </message>
    <message>
        <source>Can&apos;t update item in storage!</source>
        <translation>Не удаётся сохранить запись!</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n cards to &quot;%1&quot;.</source>
        <translation>
            <numerusform>Экспортирована %n карточка в «%1».</numerusform>
            <numerusform>Экспортировано %n карточки в «%1».</numerusform>
            <numerusform>Экспортировано %n карточек в «%1».</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sealed cards were left out: they need the wallet&apos;s password.</source>
        <translation>
            <numerusform>%n запечатанная карточка пропущена: нужен пароль бумажника.</numerusform>
            <numerusform>%n запечатанные карточки пропущены: нужен пароль бумажника.</numerusform>
            <numerusform>%n запечатанных карточек пропущено: нужен пароль бумажника.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NodeMenus</name>
    <message>
        <source>New Card</source>
        <translation>Новая карточка</translation>
    </message>
    <message>
        <source>New Category</source>
        <translation>Новая категория</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
</context>
<context>
    <name>Otp</name>
    <message>
        <source>The card has no one-time code (no otpauth:// line in its notes).</source>
        <translation>У карточки нет одноразового кода (в заметках нет строки otpauth://).</translation>
    </message>
    <message>
        <source>The one-time code could not be made.</source>
        <translation>Не удалось получить одноразовый код.</translation>
    </message>
    <message>
        <source>This is not a one-time code&apos;s URI: it must start with otpauth://totp/.</source>
        <translation>Это не URI одноразового кода: он должен начинаться с otpauth://totp/.</translation>
    </message>
    <message>
        <source>Counter-based codes (otpauth://hotp/) are not supported, only time-based ones (otpauth://totp/).</source>
        <translation>Коды по счётчику (otpauth://hotp/) не поддерживаются, только коды по времени (otpauth://totp/).</translation>
    </message>
    <message>
        <source>The URI names no time-based code: it must start with otpauth://totp/.</source>
        <translation>URI не задаёт код по времени: он должен начинаться с otpauth://totp/.</translation>
    </message>
    <message>
        <source>The URI has no parameters: it needs at least secret=... after a &quot;?&quot;.</source>
        <translation>У URI нет параметров: нужен хотя бы secret=... после «?».</translation>
    </message>
    <message>
        <source>The URI&apos;s label has a broken %-escape.</source>
        <translation>В метке URI испорчена %-последовательность.</translation>
    </message>
    <message>
        <source>The URI has no secret (secret=...).</source>
        <translation>В URI нет секрета (secret=...).</translation>
    </message>
    <message>
        <source>The secret is empty.</source>
        <translation>Секрет пуст.</translation>
    </message>
</context>
<context>
    <name>PrintTexts</name>
    <message>
        <source>Print as &amp;list</source>
        <translation>Печатать &amp;списком</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Заметки</translation>
    </message>
    <message>
        <source>Encrypted category: its cards are printed only after the wallet&apos;s password is given.</source>
        <translation>Зашифрованная категория: её карточки печатаются только после ввода пароля бумажника.</translation>
    </message>
</context>
<context>
    <name>SearchTexts</name>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Search in Hidden Fields</source>
        <translation>Искать в скрытых полях</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>С учётом регистра</translation>
    </message>
    <message>
        <source>Search For:</source>
        <translation>Искать:</translation>
    </message>
    <message>
        <source>Decrypt Categories</source>
        <translation>Расшифровывать категории</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>Результаты поиска</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Карточка</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
</context>
<context>
    <name>SecurityTexts</name>
    <message>
        <source>Security</source>
        <translation>Безопасность</translation>
    </message>
    <message>
        <source>This wallet is kept in the classic format.</source>
        <translation>Этот бумажник хранится в классическом формате.</translation>
    </message>
    <message>
        <source>This wallet is kept in the strong format.</source>
        <translation>Этот бумажник хранится в стойком формате.</translation>
    </message>
    <message>
        <source>Classic: the format of the Windows program</source>
        <translation>Классический: формат программы для Windows</translation>
    </message>
    <message>
        <source>Only the cards of categories marked &quot;Encrypt&quot; are sealed, with a 40-bit key.
Names, notes, the tree and every other card can be read by anyone who has the file.</source>
        <translation>Запечатываются только карточки категорий с отметкой «Шифровать», 40-битным ключом.
Названия, заметки, дерево и все прочие карточки может прочитать любой, у кого есть файл.</translation>
    </message>
    <message>
        <source>Strong: encrypt the whole wallet</source>
        <translation>Стойкий: шифровать весь бумажник</translation>
    </message>
    <message>
        <source>Everything in the file is encrypted and authenticated under the wallet&apos;s password.
The Windows program cannot open it.</source>
        <translation>Всё в файле зашифровано и заверено паролем бумажника.
Программа для Windows не сможет его открыть.</translation>
    </message>
    <message>
        <source>Only the sealed categories of this wallet are encrypted, with a 40-bit key. The strong format encrypts the whole wallet.</source>
        <translation>В этом бумажнике зашифрованы только запечатанные категории, 40-битным ключом. Стойкий формат шифрует весь бумажник.</translation>
    </message>
    <message>
        <source>This wallet has no password: anyone who has the file can read everything in it. The strong format encrypts the whole wallet under a password.</source>
        <translation>У этого бумажника нет пароля: любой, у кого есть файл, прочитает в нём всё. Стойкий формат шифрует весь бумажник паролем.</translation>
    </message>
    <message>
        <source>Security...</source>
        <translation>Безопасность...</translation>
    </message>
    <message>
        <source>Do not show this again</source>
        <translation>Больше не показывать</translation>
    </message>
    <message>
        <source>This wallet is locked</source>
        <translation>Этот бумажник заблокирован</translation>
    </message>
    <message>
        <source>The whole wallet is encrypted. Give its password to see it again.</source>
        <translation>Весь бумажник зашифрован. Введите его пароль, чтобы снова его увидеть.</translation>
    </message>
    <message>
        <source>What you had open is kept as it was and comes back with the password.</source>
        <translation>Всё открытое сохранено как было и вернётся после ввода пароля.</translation>
    </message>
    <message>
        <source>Unlock...</source>
        <translation>Разблокировать...</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Разблокировать</translation>
    </message>
</context>
<context>
    <name>ViewTexts</name>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Изменено</translation>
    </message>
</context>
</TS>
