<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>Drovana</name>
    <message>
        <source>File</source>
        <extracomment>The game window&apos;s menu: start a round, pause, reset or end the game.</extracomment>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>1 Bomb</source>
        <translation>1 бомба</translation>
    </message>
    <message>
        <source>2 Bombs</source>
        <translation>2 бомбы</translation>
    </message>
    <message>
        <source>3 Bombs</source>
        <translation>3 бомбы</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Unpause</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Сложность</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Пусто</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Вступление</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О нас</translation>
    </message>
    <message>
        <source>You Lose</source>
        <translation>Вы сбиты</translation>
    </message>
    <message>
        <source>Bombs Destroyed:</source>
        <translation>Сбито:</translation>
    </message>
    <message>
        <source>Ship</source>
        <translation>Корабль</translation>
    </message>
    <message>
        <source>Bomb</source>
        <translation>Бомба</translation>
    </message>
    <message>
        <source>A falling bomb: shoot it before it meets the ship.</source>
        <translation>Падающая бомба: собейте её, пока она не попала в корабль.</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Лазер</translation>
    </message>
    <message>
        <source>Your laser shot, climbing to the top of the field.</source>
        <translation>Ваш лазерный выстрел, летящий к верху поля.</translation>
    </message>
    <message>
        <source>Explosion</source>
        <translation>Взрыв</translation>
    </message>
    <message>
        <source>Where a bomb met the ship.</source>
        <translation>Здесь бомба попала в корабль.</translation>
    </message>
    <message>
        <source>A bomb met the ship. Steer it back up with the Up arrow.</source>
        <translation>Бомба попала в корабль. Верните его наверх стрелкой вверх.</translation>
    </message>
    <message>
        <source>The score beside it counts the bombs shot down.</source>
        <translation>Счёт рядом показывает, сколько бомб сбито.</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Счёт</translation>
    </message>
    <message>
        <source>Bombs destroyed so far.</source>
        <translation>Сколько бомб уничтожено.</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Здание</translation>
    </message>
    <message>
        <source>A building of the city skyline.</source>
        <translation>Здание ночного города.</translation>
    </message>
    <message>
        <source>Start a round of bombs, pause, reset or exit.</source>
        <translation>Начать раунд, поставить на паузу, сбросить или выйти.</translation>
    </message>
    <message>
        <source>The difficulty level.</source>
        <translation>Уровень сложности.</translation>
    </message>
    <message>
        <source>The introduction and the about box.</source>
        <translation>Вступление и сведения об игре.</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Строка меню</translation>
    </message>
    <message>
        <source>The commands of Drovana.</source>
        <translation>Команды Drovana.</translation>
    </message>
    <message>
        <source>Chooses the item</source>
        <translation>Выбирает пункт</translation>
    </message>
    <message>
        <source>Overflow: the score cannot count past 32767. It stays at 32767, and play goes on.</source>
        <translation>Переполнение: счёт не может превысить 32767. Он остаётся 32767, и игра продолжается.</translation>
    </message>
    <message>
        <source>Form1</source>
        <translation>О нас</translation>
    </message>
    <message>
        <source>This project was created for the Mid-year. It was used using a lot of timers and other things. Probably could be easier if collections were used. </source>
        <translation>Этот проект сделан к полугодию. В нём много таймеров и прочего. С коллекциями, наверное, было бы проще.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>About Drovana</source>
        <translation>Об игре Drovana</translation>
    </message>
    <message>
        <source>How the game was made.</source>
        <translation>Как была сделана игра.</translation>
    </message>
    <message>
        <source>The about box&apos;s heading.</source>
        <translation>Заголовок окна об игре.</translation>
    </message>
    <message>
        <source>Puts the about box away.</source>
        <translation>Закрывает окно об игре.</translation>
    </message>
    <message>
        <source>Difficulty Level</source>
        <translation>Уровень сложности</translation>
    </message>
    <message>
        <source>Choose your Difficulty leve (1-5)</source>
        <translation>Выберите сложность (1-5)</translation>
    </message>
    <message>
        <source>Type a difficulty level from 1 to 5, then press Ok.</source>
        <translation>Введите уровень сложности от 1 до 5 и нажмите ОК.</translation>
    </message>
    <message>
        <source>Emblem</source>
        <translation>Эмблема</translation>
    </message>
    <message>
        <source>A metal helmet before two crossed blades.</source>
        <translation>Металлический шлем перед двумя скрещёнными клинками.</translation>
    </message>
    <message>
        <source>What to type in the box below.</source>
        <translation>Что ввести в поле ниже.</translation>
    </message>
    <message>
        <source>Difficulty level</source>
        <translation>Уровень сложности</translation>
    </message>
    <message>
        <source>A level from 1 to 5.</source>
        <translation>Уровень от 1 до 5.</translation>
    </message>
    <message>
        <source>Keeps the level typed and puts the window away.</source>
        <translation>Сохраняет введённый уровень и закрывает окно.</translation>
    </message>
    <message>
        <source>The Year was 2004...</source>
        <translation>Шёл 2004 год...</translation>
    </message>
    <message>
        <source>...and this is just an introduction example</source>
        <translation>...а это лишь маленькая демонстрация</translation>
    </message>
    <message>
        <source>of what I can do</source>
        <translation>моих умений</translation>
    </message>
    <message>
        <source>I will probably need something better</source>
        <translation>Наверное, нужно что-то получше</translation>
    </message>
    <message>
        <source>A short slideshow: four lines of text, one after another.</source>
        <translation>Короткий показ: четыре строки текста, одна за другой.</translation>
    </message>
    <message>
        <source>A line of the introduction.</source>
        <translation>Строка вступления.</translation>
    </message>
    <message>
        <source>The play field: steer the ship with the arrow keys and fire the laser with the space bar at the bombs. F10, or Alt pressed and released alone, opens the menus.</source>
        <translation>Игровое поле: ведите корабль стрелками и стреляйте лазером по бомбам пробелом. F10 или Alt, нажатый и отпущенный отдельно, открывает меню.</translation>
    </message>
    <message>
        <source>Your ship. The arrow keys move it; the space bar fires the laser. S turns the sound cues on or off; H tells the score and the state of play.</source>
        <translation>Ваш корабль. Стрелки двигают его, пробел стреляет лазером. S включает и выключает звуковые сигналы, H сообщает счёт и ход игры.</translation>
    </message>
    <message>
        <source>Sound cues on.</source>
        <translation>Звуковые сигналы включены.</translation>
    </message>
    <message>
        <source>Sound cues off.</source>
        <translation>Звуковые сигналы выключены.</translation>
    </message>
    <message>
        <source>Paused.</source>
        <translation>Пауза.</translation>
    </message>
    <message>
        <source>Going on.</source>
        <translation>Продолжаем.</translation>
    </message>
    <message>
        <source>Reset.</source>
        <translation>Сброс.</translation>
    </message>
    <message>
        <source>Score %1.</source>
        <translation>Счёт: %1.</translation>
    </message>
    <message>
        <source>One bomb round.</source>
        <translation>Раунд с одной бомбой.</translation>
    </message>
    <message>
        <source>Two bomb round.</source>
        <translation>Раунд с двумя бомбами.</translation>
    </message>
    <message>
        <source>Three bomb round.</source>
        <translation>Раунд с тремя бомбами.</translation>
    </message>
    <message>
        <source>No round.</source>
        <translation>Раунда нет.</translation>
    </message>
    <message>
        <source>One bomb round, paused.</source>
        <translation>Раунд с одной бомбой, пауза.</translation>
    </message>
    <message>
        <source>Two bomb round, paused.</source>
        <translation>Раунд с двумя бомбами, пауза.</translation>
    </message>
    <message>
        <source>Three bomb round, paused.</source>
        <translation>Раунд с тремя бомбами, пауза.</translation>
    </message>
    <message>
        <source>No round, paused.</source>
        <translation>Раунда нет, пауза.</translation>
    </message>
    <message>
        <source>You Lose.</source>
        <translation>Вы сбиты.</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Вырезать</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Вст&amp;авить</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Выд&amp;елить всё</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>drovana</name>
    <message>
        <source>--record needs a FILE</source>
        <translation>для --record нужен ФАЙЛ</translation>
    </message>
    <message>
        <source>--replay needs a FILE</source>
        <translation>для --replay нужен ФАЙЛ</translation>
    </message>
    <message>
        <source>--record is given more than once</source>
        <translation>--record указан больше одного раза</translation>
    </message>
    <message>
        <source>--replay is given more than once</source>
        <translation>--replay указан больше одного раза</translation>
    </message>
    <message>
        <source>--record and --replay cannot be given together</source>
        <translation>--record и --replay нельзя указывать вместе</translation>
    </message>
    <message>
        <source>(see &apos;%1 --help&apos;)</source>
        <translation>(см. «%1 --help»)</translation>
    </message>
    <message>
        <source>unknown option</source>
        <translation>неизвестный параметр</translation>
    </message>
    <message>
        <source>unexpected argument</source>
        <translation>лишний аргумент</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>не удаётся записать в стандартный вывод</translation>
    </message>
    <message>
        <source>cannot open a display: the toolkit has no platform %1; unset QT_QPA_PLATFORM, or set it to xcb (X11) or wayland</source>
        <translation>не удаётся открыть дисплей: в Qt нет платформы %1; уберите QT_QPA_PLATFORM или задайте xcb (X11) или wayland</translation>
    </message>
    <message>
        <source>cannot open a display (%1): run it in a desktop session, or set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) to a running one</source>
        <translation>не удаётся открыть дисплей (%1): запустите игру в сеансе рабочего стола или укажите в DISPLAY (X11) или WAYLAND_DISPLAY (Wayland) работающий дисплей</translation>
    </message>
    <message>
        <source>--sound-cues needs on or off</source>
        <translation>для --sound-cues нужно on или off</translation>
    </message>
    <message>
        <source>--sound-cues is given more than once</source>
        <translation>--sound-cues указан больше одного раза</translation>
    </message>
    <message>
        <source>--sound-cues takes on or off</source>
        <translation>--sound-cues принимает on или off</translation>
    </message>
    <message>
        <source>Usage: drovana [--record FILE | --replay FILE] [--sound-cues=on|off]

Drovana is a small arcade game: steer a ship over the city at night with the arrow
keys and shoot down the falling bombs with the space bar. Rounds start from the File
menu.

The game opens its window on the desktop&apos;s display (X11 or Wayland). The toolkit&apos;s
environment variables still apply, such as QT_QPA_PLATFORM (wayland or xcb) and
QT_SCALE_FACTOR (2 doubles its size).

  --record FILE  play as usual and write everything you do into FILE as it happens,
                 with the game&apos;s state at the end; attached to a bug report, it lets
                 anyone see exactly what happened
  --replay FILE  watch a recording in the window, at its own pace; the game stays
                 open on its last frame (Ctrl+Q or the close box ends it)
  --sound-cues=on|off
                 start with the sound cues on or off; without it they play while
                 a screen reader runs (in play, S turns them on or off)
  -h, --help     print this text and exit
  -v, --version  print the version and exit
  --             end the options; the game takes nothing after them

The manual, once the game is installed: man 6 drovana
</source>
        <translation>Использование: drovana [--record ФАЙЛ | --replay ФАЙЛ] [--sound-cues=on|off]

Drovana — небольшая аркадная игра: ведите корабль над ночным городом стрелками
и сбивайте падающие бомбы пробелом. Раунды начинаются из меню «Файл».

Игра открывает окно на дисплее рабочего стола (X11 или Wayland). Переменные окружения
библиотеки Qt по-прежнему действуют, например QT_QPA_PLATFORM (wayland или xcb)
и QT_SCALE_FACTOR (2 удваивает размер).

  --record ФАЙЛ  играть как обычно и сразу записывать в ФАЙЛ всё, что вы делаете,
                 с состоянием игры в конце; приложенная к сообщению об ошибке запись
                 покажет любому, что именно произошло
  --replay ФАЙЛ  смотреть запись в окне в её собственном темпе; игра остаётся открытой
                 на последнем кадре (Ctrl+Q или кнопка закрытия завершают её)
  --sound-cues=on|off
                 начать с включёнными или выключенными звуковыми сигналами; без
                 него они звучат, пока работает программа чтения с экрана
                 (в игре S включает и выключает их)
  -h, --help     вывести этот текст и выйти
  -v, --version  вывести версию и выйти
  --             конец опций; после них игра ничего не принимает

Руководство после установки игры: man 6 drovana
</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 — не обычный файл</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 — не папка</translation>
    </message>
    <message>
        <source>%1 may be changed by another user</source>
        <translation>%1 может изменить другой пользователь</translation>
    </message>
    <message>
        <source>no sound cues: %1</source>
        <extracomment>The game&apos;s one line when it plays silent; %1 is why, one of the sound plugin&apos;s reasons (its path stands as it is).</extracomment>
        <translation>звуковых сигналов не будет: %1</translation>
    </message>
    <message>
        <source>the sound plugin %1 is not loaded: %2</source>
        <translation>звуковой модуль %1 не загружен: %2</translation>
    </message>
    <message>
        <source>the sound plugin cannot be loaded: %1</source>
        <translation>не удаётся загрузить звуковой модуль: %1</translation>
    </message>
    <message>
        <source>the sound plugin is not installed at %1</source>
        <translation>звуковой модуль не установлен в %1</translation>
    </message>
    <message>
        <source>it is in use by a game that records it</source>
        <translation>он занят игрой, которая в него записывает</translation>
    </message>
    <message>
        <source>no program reads the pipe (FIFO)</source>
        <translation>ни одна программа не читает канал (FIFO)</translation>
    </message>
    <message>
        <source>it changed while it was being opened</source>
        <translation>он изменился, пока его открывали</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>файл только для чтения</translation>
    </message>
    <message>
        <source>it is a symbolic link, which is followed only to a device or a pipe</source>
        <translation>это символическая ссылка, а по ней переходят только к устройству или каналу</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <translation>это сокет</translation>
    </message>
    <message>
        <source>the path holds a NUL byte</source>
        <translation>путь содержит байт NUL</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2; the game goes on unrecorded</source>
        <translation>не удаётся записать %1: %2; игра идёт дальше без записи</translation>
    </message>
    <message>
        <source>cannot write %1: %2; the recording ends with the last input that fit, and replays to there</source>
        <translation>не удаётся записать %1: %2; запись кончается последним вводом, который поместился, и воспроизводится до него</translation>
    </message>
</context>
<context>
    <name>drovana-script</name>
    <message>
        <source>Usage: drovana-script [SCRIPT]

Runs the game&apos;s real windows on a virtual clock, driven by the script in SCRIPT, or on
standard input without SCRIPT or with -. What the script prints goes to standard
output; status 0 when it all ran, 2 with one line on standard error at the first line
that cannot be understood.

  --language CODE  show the game in one of its translations (de, pt_BR, ...);
                   without it, in English whatever the locale
  -h, --help       print this text and exit
  -v, --version    print the version and exit
</source>
        <translation>Использование: drovana-script [СЦЕНАРИЙ]

Запускает настоящие окна игры на виртуальных часах под управлением сценария из файла
СЦЕНАРИЙ или, без него или с -, со стандартного ввода. Вывод сценария идёт
в стандартный вывод; код 0, если выполнен весь сценарий, 2 и одна строка в стандартный
поток ошибок на первой непонятной строке.

  --language КОД  показать игру в одном из её переводов (de, pt_BR, ...);
                  без него — на английском при любой локали
  -h, --help      вывести этот текст и выйти
  -v, --version   вывести версию и выйти
</translation>
    </message>
</context>
</TS>
