<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>Drovana</name>
    <message>
        <source>File</source>
        <extracomment>The game window&apos;s menu: start a round, pause, reset or end the game.</extracomment>
        <translation>文件</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>1 Bomb</source>
        <translation>1 枚炸弹</translation>
    </message>
    <message>
        <source>2 Bombs</source>
        <translation>2 枚炸弹</translation>
    </message>
    <message>
        <source>3 Bombs</source>
        <translation>3 枚炸弹</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Unpause</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>难度</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>介绍</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>You Lose</source>
        <translation>你输了</translation>
    </message>
    <message>
        <source>Bombs Destroyed:</source>
        <translation>击毁炸弹:</translation>
    </message>
    <message>
        <source>Ship</source>
        <translation>飞船</translation>
    </message>
    <message>
        <source>Bomb</source>
        <translation>炸弹</translation>
    </message>
    <message>
        <source>A falling bomb: shoot it before it meets the ship.</source>
        <translation>下落的炸弹：在它撞上飞船之前把它击落。</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>激光</translation>
    </message>
    <message>
        <source>Your laser shot, climbing to the top of the field.</source>
        <translation>你发射的激光，正飞向区域顶部。</translation>
    </message>
    <message>
        <source>Explosion</source>
        <translation>爆炸</translation>
    </message>
    <message>
        <source>Where a bomb met the ship.</source>
        <translation>炸弹撞上飞船的地方。</translation>
    </message>
    <message>
        <source>A bomb met the ship. Steer it back up with the Up arrow.</source>
        <translation>炸弹撞上了飞船。用上方向键把飞船开回上面。</translation>
    </message>
    <message>
        <source>The score beside it counts the bombs shot down.</source>
        <translation>旁边的分数是击落的炸弹数。</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>分数</translation>
    </message>
    <message>
        <source>Bombs destroyed so far.</source>
        <translation>目前击毁的炸弹数。</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>大楼</translation>
    </message>
    <message>
        <source>A building of the city skyline.</source>
        <translation>夜色城市中的一座大楼。</translation>
    </message>
    <message>
        <source>Start a round of bombs, pause, reset or exit.</source>
        <translation>开始一轮炸弹、暂停、重置或退出。</translation>
    </message>
    <message>
        <source>The difficulty level.</source>
        <translation>难度等级。</translation>
    </message>
    <message>
        <source>The introduction and the about box.</source>
        <translation>介绍和关于窗口。</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>菜单栏</translation>
    </message>
    <message>
        <source>The commands of Drovana.</source>
        <translation>Drovana 的命令。</translation>
    </message>
    <message>
        <source>Chooses the item</source>
        <translation>选择此项</translation>
    </message>
    <message>
        <source>Overflow: the score cannot count past 32767. It stays at 32767, and play goes on.</source>
        <translation>溢出：分数不能超过 32767。分数停在 32767，游戏继续。</translation>
    </message>
    <message>
        <source>Form1</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>This project was created for the Mid-year. It was used using a lot of timers and other things. Probably could be easier if collections were used. </source>
        <translation>这个项目是为期中作业做的。它用了很多计时器和其他东西。要是用集合，大概会更简单。</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>About Drovana</source>
        <translation>关于 Drovana</translation>
    </message>
    <message>
        <source>How the game was made.</source>
        <translation>游戏是怎么做出来的。</translation>
    </message>
    <message>
        <source>The about box&apos;s heading.</source>
        <translation>关于窗口的标题。</translation>
    </message>
    <message>
        <source>Puts the about box away.</source>
        <translation>关闭关于窗口。</translation>
    </message>
    <message>
        <source>Difficulty Level</source>
        <translation>难度等级</translation>
    </message>
    <message>
        <source>Choose your Difficulty leve (1-5)</source>
        <translation>请选择难度等级 (1-5)</translation>
    </message>
    <message>
        <source>Type a difficulty level from 1 to 5, then press Ok.</source>
        <translation>输入 1 到 5 的难度等级，然后按确定。</translation>
    </message>
    <message>
        <source>Emblem</source>
        <translation>徽章</translation>
    </message>
    <message>
        <source>A metal helmet before two crossed blades.</source>
        <translation>两把交叉刀刃前的一顶金属头盔。</translation>
    </message>
    <message>
        <source>What to type in the box below.</source>
        <translation>下面的框里要输入的内容。</translation>
    </message>
    <message>
        <source>Difficulty level</source>
        <translation>难度等级</translation>
    </message>
    <message>
        <source>A level from 1 to 5.</source>
        <translation>1 到 5 的等级。</translation>
    </message>
    <message>
        <source>Keeps the level typed and puts the window away.</source>
        <translation>保存输入的等级并关闭窗口。</translation>
    </message>
    <message>
        <source>The Year was 2004...</source>
        <translation>那是 2004 年...</translation>
    </message>
    <message>
        <source>...and this is just an introduction example</source>
        <translation>...这只是一个介绍的例子</translation>
    </message>
    <message>
        <source>of what I can do</source>
        <translation>展示我能做什么</translation>
    </message>
    <message>
        <source>I will probably need something better</source>
        <translation>我大概需要更好的东西</translation>
    </message>
    <message>
        <source>A short slideshow: four lines of text, one after another.</source>
        <translation>简短的幻灯片：四行文字，一行接一行。</translation>
    </message>
    <message>
        <source>A line of the introduction.</source>
        <translation>介绍中的一行。</translation>
    </message>
    <message>
        <source>The play field: steer the ship with the arrow keys and fire the laser with the space bar at the bombs. F10, or Alt pressed and released alone, opens the menus.</source>
        <translation>游戏区域：用方向键驾驶飞船，用空格键向炸弹发射激光。按 F10，或单独按下并松开 Alt，可打开菜单。</translation>
    </message>
    <message>
        <source>Your ship. The arrow keys move it; the space bar fires the laser. S turns the sound cues on or off; H tells the score and the state of play.</source>
        <translation>你的飞船。方向键移动它，空格键发射激光。S 键开启或关闭提示音，H 键报出分数和游戏状态。</translation>
    </message>
    <message>
        <source>Sound cues on.</source>
        <translation>提示音已开启。</translation>
    </message>
    <message>
        <source>Sound cues off.</source>
        <translation>提示音已关闭。</translation>
    </message>
    <message>
        <source>Paused.</source>
        <translation>已暂停。</translation>
    </message>
    <message>
        <source>Going on.</source>
        <translation>继续。</translation>
    </message>
    <message>
        <source>Reset.</source>
        <translation>已重置。</translation>
    </message>
    <message>
        <source>Score %1.</source>
        <translation>分数：%1。</translation>
    </message>
    <message>
        <source>One bomb round.</source>
        <translation>本轮有 1 枚炸弹。</translation>
    </message>
    <message>
        <source>Two bomb round.</source>
        <translation>本轮有 2 枚炸弹。</translation>
    </message>
    <message>
        <source>Three bomb round.</source>
        <translation>本轮有 3 枚炸弹。</translation>
    </message>
    <message>
        <source>No round.</source>
        <translation>尚未开始一轮。</translation>
    </message>
    <message>
        <source>One bomb round, paused.</source>
        <translation>本轮有 1 枚炸弹，已暂停。</translation>
    </message>
    <message>
        <source>Two bomb round, paused.</source>
        <translation>本轮有 2 枚炸弹，已暂停。</translation>
    </message>
    <message>
        <source>Three bomb round, paused.</source>
        <translation>本轮有 3 枚炸弹，已暂停。</translation>
    </message>
    <message>
        <source>No round, paused.</source>
        <translation>尚未开始一轮，已暂停。</translation>
    </message>
    <message>
        <source>You Lose.</source>
        <translation>你输了。</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>全选(&amp;A)</translation>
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
        <translation>--record 需要一个文件</translation>
    </message>
    <message>
        <source>--replay needs a FILE</source>
        <translation>--replay 需要一个文件</translation>
    </message>
    <message>
        <source>--record is given more than once</source>
        <translation>--record 给出了不止一次</translation>
    </message>
    <message>
        <source>--replay is given more than once</source>
        <translation>--replay 给出了不止一次</translation>
    </message>
    <message>
        <source>--record and --replay cannot be given together</source>
        <translation>--record 和 --replay 不能同时给出</translation>
    </message>
    <message>
        <source>(see &apos;%1 --help&apos;)</source>
        <translation>(参见“%1 --help”)</translation>
    </message>
    <message>
        <source>unknown option</source>
        <translation>未知选项</translation>
    </message>
    <message>
        <source>unexpected argument</source>
        <translation>意外的参数</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>无法写入标准输出</translation>
    </message>
    <message>
        <source>cannot open a display: the toolkit has no platform %1; unset QT_QPA_PLATFORM, or set it to xcb (X11) or wayland</source>
        <translation>无法打开显示：工具包没有平台 %1；请取消设置 QT_QPA_PLATFORM，或将其设为 xcb (X11) 或 wayland</translation>
    </message>
    <message>
        <source>cannot open a display (%1): run it in a desktop session, or set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) to a running one</source>
        <translation>无法打开显示 (%1)：请在桌面会话中运行，或将 DISPLAY (X11) 或 WAYLAND_DISPLAY (Wayland) 设为正在运行的显示</translation>
    </message>
    <message>
        <source>--sound-cues needs on or off</source>
        <translation>--sound-cues 需要 on 或 off</translation>
    </message>
    <message>
        <source>--sound-cues is given more than once</source>
        <translation>--sound-cues 给出了不止一次</translation>
    </message>
    <message>
        <source>--sound-cues takes on or off</source>
        <translation>--sound-cues 只接受 on 或 off</translation>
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
        <translation>用法：drovana [--record 文件 | --replay 文件] [--sound-cues=on|off]

Drovana 是一款小型街机游戏：用方向键驾驶飞船飞过夜色中的城市，用空格键击落下落的
炸弹。每一轮从“文件”菜单开始。

游戏在桌面的显示器上打开窗口（X11 或 Wayland）。工具包的环境变量依然有效，例如
QT_QPA_PLATFORM（wayland 或 xcb）和 QT_SCALE_FACTOR（2 使尺寸加倍）。

  --record 文件  照常游戏，并把你的每个操作随时写入文件，最后写入游戏状态；附在
                 错误报告里，任何人都能准确看到发生了什么
  --replay 文件  在窗口中按原速观看一段录像；游戏停在最后一帧并保持打开
                 （Ctrl+Q 或关闭按钮结束游戏）
  --sound-cues=on|off
                 启动时开启或关闭提示音；不给出时，提示音在屏幕阅读器运行时
                 播放（游戏中按 S 开关）
  -h, --help     显示本说明并退出
  -v, --version  显示版本并退出
  --             结束选项；之后游戏不接受任何参数

游戏安装后的手册：man 6 drovana
</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 不是普通文件</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 不是文件夹</translation>
    </message>
    <message>
        <source>%1 may be changed by another user</source>
        <translation>%1 可能被其他用户修改</translation>
    </message>
    <message>
        <source>no sound cues: %1</source>
        <extracomment>The game&apos;s one line when it plays silent; %1 is why, one of the sound plugin&apos;s reasons (its path stands as it is).</extracomment>
        <translation>没有提示音：%1</translation>
    </message>
    <message>
        <source>the sound plugin %1 is not loaded: %2</source>
        <translation>声音插件 %1 未加载：%2</translation>
    </message>
    <message>
        <source>the sound plugin cannot be loaded: %1</source>
        <translation>无法加载声音插件：%1</translation>
    </message>
    <message>
        <source>the sound plugin is not installed at %1</source>
        <translation>声音插件未安装在 %1</translation>
    </message>
    <message>
        <source>it is in use by a game that records it</source>
        <translation>它正被一局正在录制的游戏占用</translation>
    </message>
    <message>
        <source>no program reads the pipe (FIFO)</source>
        <translation>没有程序在读取该管道（FIFO）</translation>
    </message>
    <message>
        <source>it changed while it was being opened</source>
        <translation>它在打开时发生了变化</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>该文件是只读的</translation>
    </message>
    <message>
        <source>it is a symbolic link, which is followed only to a device or a pipe</source>
        <translation>它是一个符号链接，只有指向设备或管道时才会跟随</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <translation>它是一个套接字</translation>
    </message>
    <message>
        <source>the path holds a NUL byte</source>
        <translation>路径中含有 NUL 字节</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>cannot write %1: %2; the game goes on unrecorded</source>
        <translation>无法写入 %1：%2；游戏继续进行，但不再录制</translation>
    </message>
    <message>
        <source>cannot write %1: %2; the recording ends with the last input that fit, and replays to there</source>
        <translation>无法写入 %1：%2；录像止于最后一个写得下的输入，并可回放到那里</translation>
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
        <translation>用法：drovana-script [脚本]

在虚拟时钟上运行游戏的真实窗口，由脚本文件驱动；没有给出脚本或给出 - 时，从标准
输入读取脚本。脚本的输出写到标准输出；全部运行完时状态为 0，遇到第一行无法理解的
内容时在标准错误写一行并以状态 2 结束。

  --language 代码  用游戏的某种翻译显示（de、pt_BR 等）；
                   不给出时，无论区域设置如何都显示英文
  -h, --help       显示本说明并退出
  -v, --version    显示版本并退出
</translation>
    </message>
</context>
</TS>
