<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Drovana</name>
    <message>
        <source>File</source>
        <extracomment>The game window&apos;s menu: start a round, pause, reset or end the game.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Bomb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 Bombs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 Bombs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unpause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You Lose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bombs Destroyed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The play field: steer the ship with the arrow keys and fire the laser with the space bar at the bombs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your ship. The arrow keys move it; the space bar fires the laser.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bomb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A falling bomb: shoot it before it meets the ship.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your laser shot, climbing to the top of the field.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explosion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where a bomb met the ship.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A bomb met the ship. Steer it back up with the Up arrow.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The score beside it counts the bombs shot down.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bombs destroyed so far.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Building</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A building of the city skyline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start a round of bombs, pause, reset or exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The difficulty level.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The introduction and the about box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The commands of Drovana.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chooses the item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overflow: the score cannot count past 32767. It stays at 32767, and play goes on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This project was created for the Mid-year. It was used using a lot of timers and other things. Probably could be easier if collections were used. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Drovana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How the game was made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The about box&apos;s heading.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puts the about box away.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difficulty Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose your Difficulty leve (1-5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a difficulty level from 1 to 5, then press Ok.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emblem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A metal helmet before two crossed blades.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What to type in the box below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difficulty level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A level from 1 to 5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeps the level typed and puts the window away.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Year was 2004...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...and this is just an introduction example</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of what I can do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I will probably need something better</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A short slideshow: four lines of text, one after another.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A line of the introduction.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>drovana</name>
    <message>
        <source>--record needs a FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--replay needs a FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--record is given more than once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--replay is given more than once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--record and --replay cannot be given together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: drovana [--record FILE | --replay FILE]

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
  -h, --help     print this text and exit
  -v, --version  print the version and exit

The manual, once the game is installed: man 6 drovana
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(see &apos;%1 --help&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>drovana-script</name>
    <message>
        <source>Usage: drovana-script [--language CODE] [SCRIPT]

Runs the game&apos;s real windows on a virtual clock, driven by the script in SCRIPT, or on
standard input without SCRIPT or with -. What the script prints goes to standard
output; status 0 when it all ran, 2 with one line on standard error at the first line
that cannot be understood.

  --language CODE  show the game in one of its translations (de, pt_BR, ...);
                   without it, in English whatever the locale
  -h, --help       print this text and exit
  -v, --version    print the version and exit
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
