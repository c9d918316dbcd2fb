<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>Drovana</name>
    <message>
        <source>File</source>
        <extracomment>The game window&apos;s menu: start a round, pause, reset or end the game.</extracomment>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Od nowa</translation>
    </message>
    <message>
        <source>1 Bomb</source>
        <translation>1 bomba</translation>
    </message>
    <message>
        <source>2 Bombs</source>
        <translation>2 bomby</translation>
    </message>
    <message>
        <source>3 Bombs</source>
        <translation>3 bomby</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Unpause</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Trudność</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Pusto</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Wstęp</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>You Lose</source>
        <translation>Porażka</translation>
    </message>
    <message>
        <source>Bombs Destroyed:</source>
        <translation>Zniszczone:</translation>
    </message>
    <message>
        <source>Ship</source>
        <translation>Statek</translation>
    </message>
    <message>
        <source>Bomb</source>
        <translation>Bomba</translation>
    </message>
    <message>
        <source>A falling bomb: shoot it before it meets the ship.</source>
        <translation>Spadająca bomba: zestrzel ją, zanim trafi w statek.</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>Your laser shot, climbing to the top of the field.</source>
        <translation>Twój strzał z lasera, lecący na szczyt pola.</translation>
    </message>
    <message>
        <source>Explosion</source>
        <translation>Wybuch</translation>
    </message>
    <message>
        <source>Where a bomb met the ship.</source>
        <translation>Tu bomba trafiła w statek.</translation>
    </message>
    <message>
        <source>A bomb met the ship. Steer it back up with the Up arrow.</source>
        <translation>Bomba trafiła w statek. Wróć nim w górę strzałką w górę.</translation>
    </message>
    <message>
        <source>The score beside it counts the bombs shot down.</source>
        <translation>Wynik obok liczy zestrzelone bomby.</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Bombs destroyed so far.</source>
        <translation>Dotąd zniszczone bomby.</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Budynek</translation>
    </message>
    <message>
        <source>A building of the city skyline.</source>
        <translation>Budynek nocnego miasta.</translation>
    </message>
    <message>
        <source>Start a round of bombs, pause, reset or exit.</source>
        <translation>Rozpocznij rundę bomb, wstrzymaj, zacznij od nowa lub zakończ.</translation>
    </message>
    <message>
        <source>The difficulty level.</source>
        <translation>Poziom trudności.</translation>
    </message>
    <message>
        <source>The introduction and the about box.</source>
        <translation>Wstęp i informacje o grze.</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Pasek menu</translation>
    </message>
    <message>
        <source>The commands of Drovana.</source>
        <translation>Polecenia gry Drovana.</translation>
    </message>
    <message>
        <source>Chooses the item</source>
        <translation>Wybiera pozycję</translation>
    </message>
    <message>
        <source>Overflow: the score cannot count past 32767. It stays at 32767, and play goes on.</source>
        <translation>Przepełnienie: wynik nie może przekroczyć 32767. Zostaje na 32767, a gra toczy się dalej.</translation>
    </message>
    <message>
        <source>Form1</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>This project was created for the Mid-year. It was used using a lot of timers and other things. Probably could be easier if collections were used. </source>
        <translation>Ten projekt powstał na półrocze. Używa wielu timerów i innych rzeczy. Z kolekcjami byłoby pewnie prościej.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Drovana</source>
        <translation>O grze Drovana</translation>
    </message>
    <message>
        <source>How the game was made.</source>
        <translation>Jak powstała gra.</translation>
    </message>
    <message>
        <source>The about box&apos;s heading.</source>
        <translation>Nagłówek okna z informacjami.</translation>
    </message>
    <message>
        <source>Puts the about box away.</source>
        <translation>Zamyka okno z informacjami.</translation>
    </message>
    <message>
        <source>Difficulty Level</source>
        <translation>Poziom trudności</translation>
    </message>
    <message>
        <source>Choose your Difficulty leve (1-5)</source>
        <translation>Wybierz poziom trudności (1-5)</translation>
    </message>
    <message>
        <source>Type a difficulty level from 1 to 5, then press Ok.</source>
        <translation>Wpisz poziom trudności od 1 do 5, a potem naciśnij OK.</translation>
    </message>
    <message>
        <source>Emblem</source>
        <translation>Godło</translation>
    </message>
    <message>
        <source>A metal helmet before two crossed blades.</source>
        <translation>Metalowy hełm przed dwoma skrzyżowanymi ostrzami.</translation>
    </message>
    <message>
        <source>What to type in the box below.</source>
        <translation>Co wpisać w pole poniżej.</translation>
    </message>
    <message>
        <source>Difficulty level</source>
        <translation>Poziom trudności</translation>
    </message>
    <message>
        <source>A level from 1 to 5.</source>
        <translation>Poziom od 1 do 5.</translation>
    </message>
    <message>
        <source>Keeps the level typed and puts the window away.</source>
        <translation>Zapamiętuje wpisany poziom i zamyka okno.</translation>
    </message>
    <message>
        <source>The Year was 2004...</source>
        <translation>Był rok 2004...</translation>
    </message>
    <message>
        <source>...and this is just an introduction example</source>
        <translation>...a to tylko mała próbka</translation>
    </message>
    <message>
        <source>of what I can do</source>
        <translation>tego, co umiem</translation>
    </message>
    <message>
        <source>I will probably need something better</source>
        <translation>Chyba potrzebuję czegoś lepszego</translation>
    </message>
    <message>
        <source>A short slideshow: four lines of text, one after another.</source>
        <translation>Krótki pokaz: cztery wiersze tekstu, jeden po drugim.</translation>
    </message>
    <message>
        <source>A line of the introduction.</source>
        <translation>Wiersz wstępu.</translation>
    </message>
    <message>
        <source>The play field: steer the ship with the arrow keys and fire the laser with the space bar at the bombs. F10, or Alt pressed and released alone, opens the menus.</source>
        <translation>Pole gry: steruj statkiem strzałkami, a spacją strzelaj laserem do bomb. F10 albo sam Alt wciśnięty i puszczony otwiera menu.</translation>
    </message>
    <message>
        <source>Your ship. The arrow keys move it; the space bar fires the laser. S turns the sound cues on or off; H tells the score and the state of play.</source>
        <translation>Twój statek. Strzałki go przesuwają, spacja strzela laserem. S włącza lub wyłącza sygnały dźwiękowe, H podaje wynik i stan gry.</translation>
    </message>
    <message>
        <source>Sound cues on.</source>
        <translation>Sygnały dźwiękowe włączone.</translation>
    </message>
    <message>
        <source>Sound cues off.</source>
        <translation>Sygnały dźwiękowe wyłączone.</translation>
    </message>
    <message>
        <source>Paused.</source>
        <translation>Pauza.</translation>
    </message>
    <message>
        <source>Going on.</source>
        <translation>Gramy dalej.</translation>
    </message>
    <message>
        <source>Reset.</source>
        <translation>Od nowa.</translation>
    </message>
    <message>
        <source>Score %1.</source>
        <translation>Wynik: %1.</translation>
    </message>
    <message>
        <source>One bomb round.</source>
        <translation>Runda z jedną bombą.</translation>
    </message>
    <message>
        <source>Two bomb round.</source>
        <translation>Runda z dwiema bombami.</translation>
    </message>
    <message>
        <source>Three bomb round.</source>
        <translation>Runda z trzema bombami.</translation>
    </message>
    <message>
        <source>No round.</source>
        <translation>Brak rundy.</translation>
    </message>
    <message>
        <source>One bomb round, paused.</source>
        <translation>Runda z jedną bombą, pauza.</translation>
    </message>
    <message>
        <source>Two bomb round, paused.</source>
        <translation>Runda z dwiema bombami, pauza.</translation>
    </message>
    <message>
        <source>Three bomb round, paused.</source>
        <translation>Runda z trzema bombami, pauza.</translation>
    </message>
    <message>
        <source>No round, paused.</source>
        <translation>Brak rundy, pauza.</translation>
    </message>
    <message>
        <source>You Lose.</source>
        <translation>Porażka.</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Wy&amp;tnij</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Wklej</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Zaznacz wszystko</translation>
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
        <translation>--record wymaga PLIKU</translation>
    </message>
    <message>
        <source>--replay needs a FILE</source>
        <translation>--replay wymaga PLIKU</translation>
    </message>
    <message>
        <source>--record is given more than once</source>
        <translation>--record podano więcej niż raz</translation>
    </message>
    <message>
        <source>--replay is given more than once</source>
        <translation>--replay podano więcej niż raz</translation>
    </message>
    <message>
        <source>--record and --replay cannot be given together</source>
        <translation>--record i --replay nie mogą być podane razem</translation>
    </message>
    <message>
        <source>(see &apos;%1 --help&apos;)</source>
        <translation>(zobacz „%1 --help”)</translation>
    </message>
    <message>
        <source>unknown option</source>
        <translation>nieznana opcja</translation>
    </message>
    <message>
        <source>unexpected argument</source>
        <translation>nieoczekiwany argument</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>nie można pisać na standardowe wyjście</translation>
    </message>
    <message>
        <source>cannot open a display: the toolkit has no platform %1; unset QT_QPA_PLATFORM, or set it to xcb (X11) or wayland</source>
        <translation>nie można otworzyć ekranu: biblioteka okien nie ma platformy %1; usuń QT_QPA_PLATFORM albo ustaw ją na xcb (X11) lub wayland</translation>
    </message>
    <message>
        <source>cannot open a display (%1): run it in a desktop session, or set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) to a running one</source>
        <translation>nie można otworzyć ekranu (%1): uruchom grę w sesji pulpitu albo ustaw DISPLAY (X11) lub WAYLAND_DISPLAY (Wayland) na działający ekran</translation>
    </message>
    <message>
        <source>--sound-cues needs on or off</source>
        <translation>--sound-cues wymaga on lub off</translation>
    </message>
    <message>
        <source>--sound-cues is given more than once</source>
        <translation>--sound-cues podano więcej niż raz</translation>
    </message>
    <message>
        <source>--sound-cues takes on or off</source>
        <translation>--sound-cues przyjmuje on lub off</translation>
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
        <translation>Użycie: drovana [--record PLIK | --replay PLIK] [--sound-cues=on|off]

Drovana to mała gra zręcznościowa: strzałkami prowadź statek nad nocnym miastem,
a spacją zestrzeliwuj spadające bomby. Rundy zaczyna się z menu Plik.

Gra otwiera okno na ekranie pulpitu (X11 lub Wayland). Zmienne środowiskowe biblioteki
okien nadal działają, na przykład QT_QPA_PLATFORM (wayland lub xcb)
i QT_SCALE_FACTOR (2 podwaja rozmiar).

  --record PLIK  graj jak zwykle i zapisuj na bieżąco do PLIKU wszystko, co robisz,
                 ze stanem gry na końcu; dołączony do zgłoszenia błędu pozwala każdemu
                 zobaczyć dokładnie, co się stało
  --replay PLIK  oglądaj nagranie w oknie, w jego własnym tempie; gra zostaje otwarta
                 na ostatniej klatce (kończy ją Ctrl+Q lub przycisk zamknięcia)
  --sound-cues=on|off
                 zacznij z sygnałami dźwiękowymi włączonymi lub nie; bez tej
                 opcji grają, gdy działa czytnik ekranu (w grze S je włącza
                 i wyłącza)
  -h, --help     wypisz ten tekst i zakończ
  -v, --version  wypisz wersję i zakończ
  --             kończy opcje; gra nie przyjmuje nic dalej

Podręcznik, gdy gra jest zainstalowana: man 6 drovana
</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 nie jest folderem</translation>
    </message>
    <message>
        <source>%1 may be changed by another user</source>
        <translation>%1 może zmienić inny użytkownik</translation>
    </message>
    <message>
        <source>no sound cues: %1</source>
        <extracomment>The game&apos;s one line when it plays silent; %1 is why, one of the sound plugin&apos;s reasons (its path stands as it is).</extracomment>
        <translation>bez sygnałów dźwiękowych: %1</translation>
    </message>
    <message>
        <source>the sound plugin %1 is not loaded: %2</source>
        <translation>wtyczka dźwięku %1 nie zostaje wczytana: %2</translation>
    </message>
    <message>
        <source>the sound plugin cannot be loaded: %1</source>
        <translation>nie można wczytać wtyczki dźwięku: %1</translation>
    </message>
    <message>
        <source>the sound plugin is not installed at %1</source>
        <translation>wtyczka dźwięku nie jest zainstalowana w %1</translation>
    </message>
    <message>
        <source>it is in use by a game that records it</source>
        <translation>używa go gra, która do niego nagrywa</translation>
    </message>
    <message>
        <source>no program reads the pipe (FIFO)</source>
        <translation>żaden program nie czyta z potoku (FIFO)</translation>
    </message>
    <message>
        <source>it changed while it was being opened</source>
        <translation>zmienił się podczas otwierania</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>plik jest tylko do odczytu</translation>
    </message>
    <message>
        <source>it is a symbolic link, which is followed only to a device or a pipe</source>
        <translation>to dowiązanie symboliczne, za którym podąża się tylko do urządzenia lub potoku</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <translation>to gniazdo</translation>
    </message>
    <message>
        <source>the path holds a NUL byte</source>
        <translation>ścieżka zawiera bajt NUL</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2; the game goes on unrecorded</source>
        <translation>nie można zapisać %1: %2; gra toczy się dalej bez nagrywania</translation>
    </message>
    <message>
        <source>cannot write %1: %2; the recording ends with the last input that fit, and replays to there</source>
        <translation>nie można zapisać %1: %2; nagranie kończy się na ostatnim wejściu, które się zmieściło, i odtwarza się do tego miejsca</translation>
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
        <translation>Użycie: drovana-script [SKRYPT]

Uruchamia prawdziwe okna gry na wirtualnym zegarze, sterowane skryptem z pliku SKRYPT
albo, bez SKRYPTU lub z -, ze standardowego wejścia. To, co skrypt wypisuje, trafia na
standardowe wyjście; kod 0, gdy wykonał się cały, 2 z jednym wierszem na standardowym
wyjściu błędów przy pierwszym wierszu, którego nie da się zrozumieć.

  --language KOD  pokaż grę w jednym z jej tłumaczeń (de, pt_BR, ...);
                  bez tego po angielsku, bez względu na ustawienia regionalne
  -h, --help      wypisz ten tekst i zakończ
  -v, --version   wypisz wersję i zakończ
</translation>
    </message>
</context>
</TS>
