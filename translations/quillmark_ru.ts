<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AlertMessage</name>
    <message>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>buy</source>
        <translation>покупка</translation>
    </message>
    <message>
        <source>sell</source>
        <translation>продажа</translation>
    </message>
    <message>
        <source>%1: the feed has gone quiet</source>
        <translation>%1: поток котировок замер</translation>
    </message>
    <message>
        <source>%1: the feed is back</source>
        <translation>%1: поток котировок возобновился</translation>
    </message>
    <message>
        <source>%1: signals cannot be saved</source>
        <translation>%1: сигналы не сохраняются</translation>
    </message>
    <message>
        <source>%1: signals saved again</source>
        <translation>%1: сигналы снова сохраняются</translation>
    </message>
    <message>
        <source>%1: analysis started</source>
        <translation>%1: анализ запущен</translation>
    </message>
    <message>
        <source>%1: analysis stopped</source>
        <translation>%1: анализ остановлен</translation>
    </message>
    <message>
        <source>Test alert: %1</source>
        <translation>Пробное оповещение: %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 по %2</translation>
    </message>
    <message>
        <source>%1 (%2 signals in the cool-down, this the newest)</source>
        <translation>%1 (сигналов за паузу: %2, это последний)</translation>
    </message>
</context>
<context>
    <name>AlertRules</name>
    <message>
        <source>every instrument</source>
        <translation>все инструменты</translation>
    </message>
    <message>
        <source>buy and sell</source>
        <translation>покупки и продажи</translation>
    </message>
    <message>
        <source>buy only</source>
        <translation>только покупки</translation>
    </message>
    <message>
        <source>sell only</source>
        <translation>только продажи</translation>
    </message>
    <message>
        <source>strength %1 and up</source>
        <translation>сила от %1</translation>
    </message>
    <message>
        <source>quiet %1-%2 %3</source>
        <translation>тишина %1-%2 %3</translation>
    </message>
    <message>
        <source>cool-down %1 s, repeats folded</source>
        <translation>пауза %1 с, повторы свёрнуты</translation>
    </message>
    <message>
        <source>feed stale/back</source>
        <translation>поток замер/возобновился</translation>
    </message>
    <message>
        <source>cannot save</source>
        <translation>нельзя сохранить</translation>
    </message>
    <message>
        <source>analysis stopped</source>
        <translation>анализ остановлен</translation>
    </message>
    <message>
        <source>no alarms</source>
        <translation>без тревог</translation>
    </message>
    <message>
        <source>alarms: %1</source>
        <translation>тревоги: %1</translation>
    </message>
</context>
<context>
    <name>Captions</name>
    <message>
        <source>data reading error! - Please set a correct path to .dat file with price...</source>
        <translation>ошибка чтения данных! - Укажите верный путь к файлу .dat с ценами...</translation>
    </message>
</context>
<context>
    <name>CellReversalDialog</name>
    <message>
        <source>Cell sensitivity</source>
        <translation>Чуствительность клетки</translation>
    </message>
    <message>
        <source>Reversal</source>
        <translation>Реверс</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Создать	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Открыть...	Ctrl+O</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>&amp;Настройка печати...</translation>
    </message>
    <message>
        <source>&amp;About Zel...</source>
        <translation>&amp;О программе Zel...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Сохранить	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Сохранить &amp;как...</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Печать...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Пред&amp;просмотр</translation>
    </message>
    <message>
        <source>Sen&amp;d...</source>
        <translation>&amp;Отправить...</translation>
    </message>
    <message>
        <source>Summary &amp;Info...</source>
        <translation>&amp;Сводка...</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Новое окно</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Каскадом</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Мозаикой</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>&amp;Упорядочить значки</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>&amp;Вырезать	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Копировать	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>В&amp;ставить	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Delete	Del</source>
        <translation>&amp;Удалить	Del</translation>
    </message>
    <message>
        <source>Select &amp;All	Ctrl+A</source>
        <translation>Выделить &amp;всё	Ctrl+A</translation>
    </message>
    <message>
        <source>Proper&amp;ties...	Alt+Enter</source>
        <translation>&amp;Свойства...	Alt+Enter</translation>
    </message>
    <message>
        <source>Insert &amp;New Object...</source>
        <translation>Вставить &amp;новый объект...</translation>
    </message>
    <message>
        <source>&amp;Grid Lines	G</source>
        <translation>&amp;Сетка	G</translation>
    </message>
    <message>
        <source>&amp;Paper Color...</source>
        <translation>Цвет &amp;бумаги...</translation>
    </message>
    <message>
        <source>Show &amp;Objects</source>
        <translation>Показать &amp;объекты</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Выбор</translation>
    </message>
    <message>
        <source>&amp;Line</source>
        <translation>&amp;Линия</translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation>&amp;Прямоугольник</translation>
    </message>
    <message>
        <source>R&amp;ound Rectangle</source>
        <translation>&amp;Скруглённый прямоугольник</translation>
    </message>
    <message>
        <source>&amp;Ellipse</source>
        <translation>&amp;Эллипс</translation>
    </message>
    <message>
        <source>&amp;Polygon</source>
        <translation>&amp;Многоугольник</translation>
    </message>
    <message>
        <source>&amp;Line Color...</source>
        <translation>Цвет &amp;линии...</translation>
    </message>
    <message>
        <source>&amp;Fill Color...</source>
        <translation>Цвет &amp;заливки...</translation>
    </message>
    <message>
        <source>Move To Front	Ctrl+Plus</source>
        <translation>На передний план	Ctrl+Plus</translation>
    </message>
    <message>
        <source>Move To Back	Ctrl+Minus</source>
        <translation>На задний план	Ctrl+Minus</translation>
    </message>
    <message>
        <source>Move Forward	Plus</source>
        <translation>Выше	Plus</translation>
    </message>
    <message>
        <source>Move Back	Minus</source>
        <translation>Ниже	Minus</translation>
    </message>
    <message>
        <source>             Save                    </source>
        <translation>             Сохранить               </translation>
    </message>
    <message>
        <source>             Open          </source>
        <translation>             Открыть       </translation>
    </message>
    <message>
        <source>          Save Signal</source>
        <translation>          Сохранить сигнал</translation>
    </message>
    <message>
        <source>          Load Signal</source>
        <translation>          Загрузить сигнал</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Отменить	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Повторить	Ctrl+Y</translation>
    </message>
    <message>
        <source>Lin&amp;ks...</source>
        <translation>&amp;Связи...</translation>
    </message>
    <message>
        <source>&amp;Object</source>
        <translation>&amp;Объект</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Панель инструментов</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Строка состояния</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Последний файл</translation>
    </message>
    <message>
        <source>         Remove Signal</source>
        <translation>         Удалить сигнал</translation>
    </message>
</context>
<context>
    <name>DesktopNotification</name>
    <message>
        <source>buy</source>
        <translation>покупка</translation>
    </message>
    <message>
        <source>sell</source>
        <translation>продажа</translation>
    </message>
    <message>
        <source>%1 %2, strength %3</source>
        <translation>%1 %2, сила %3</translation>
    </message>
    <message>
        <source>%1 %2, strength %3 at %4</source>
        <translation>%1 %2, сила %3 по %4</translation>
    </message>
    <message>
        <source>Show board</source>
        <translation>Показать табло</translation>
    </message>
    <message>
        <source>Snooze 15 minutes</source>
        <translation>Отложить на 15 минут</translation>
    </message>
    <message>
        <source>%1 (%2 signals)</source>
        <translation>%1 (сигналов: %2)</translation>
    </message>
</context>
<context>
    <name>Documents</name>
    <message>
        <source>Zel</source>
        <translation>Zel</translation>
    </message>
    <message>
        <source>Zel Files (*.drw)</source>
        <translation>Файлы Zel (*.drw)</translation>
    </message>
    <message>
        <source>Cannot open %1.

%2</source>
        <translation>Не удаётся открыть %1.

%2</translation>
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
        <source>Cannot save %1.

%2</source>
        <translation>Не удаётся сохранить %1.

%2</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Сохранить изменения в %1?</translation>
    </message>
    <message>
        <source>Cannot print %1.</source>
        <translation>Не удаётся напечатать %1.</translation>
    </message>
    <message>
        <source>%1 must be saved before it can be sent. Save it now?</source>
        <translation>%1 нужно сохранить перед отправкой. Сохранить сейчас?</translation>
    </message>
    <message>
        <source>Cannot send %1: the mail client (%2) cannot be started.</source>
        <translation>Не удаётся отправить %1: почтовая программа (%2) не запускается.</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Cannot open the history &quot;%1&quot;: cannot read it.</source>
        <translation>Не удаётся открыть историю «%1»: её не удаётся прочитать.</translation>
    </message>
    <message>
        <source>Cannot open the history &quot;%1&quot;: cannot read it (%2).</source>
        <translation>Не удаётся открыть историю «%1»: её не удаётся прочитать (%2).</translation>
    </message>
    <message>
        <source>Cannot open the history &quot;%1&quot;: the file is empty.</source>
        <translation>Не удаётся открыть историю «%1»: файл пуст.</translation>
    </message>
    <message>
        <source>Cannot open the history &quot;%1&quot;: its %2 bytes hold no whole point of %3 bytes.</source>
        <translation>Не удаётся открыть историю «%1»: в файле %2 Б, меньше одной целой точки (%3 Б).</translation>
    </message>
    <message>
        <source>Cannot open the history &quot;%1&quot;: point %2 of %3 is damaged (kind %4, price %5); it is not a history of this program.</source>
        <translation>Не удаётся открыть историю «%1»: точка %2 из %3 повреждена (вид %4, цена %5); это не история этой программы.</translation>
    </message>
    <message>
        <source>Cannot open the history &quot;%1&quot;: cannot read its column &quot;%2&quot;.</source>
        <translation>Не удаётся открыть историю «%1»: не удаётся прочитать её столбец «%2».</translation>
    </message>
    <message>
        <source>Cannot open the history &quot;%1&quot;: cannot read its price grid &quot;%2&quot;.</source>
        <translation>Не удаётся открыть историю «%1»: не удаётся прочитать её ценовую сетку «%2».</translation>
    </message>
    <message>
        <source>Cannot open the history whole: its price grid &quot;%1&quot; holds %2 rows, fewer than the %3 a chart needs.</source>
        <translation>Историю не удаётся открыть целиком: в её ценовой сетке «%1» строк: %2, а графику нужно не меньше %3.</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>the journal %1 cannot be used: %2</source>
        <translation>журналом %1 нельзя пользоваться: %2</translation>
    </message>
    <message>
        <source>hit %1 (none decided) base %2</source>
        <translation>попадания %1 (решённых нет) база %2</translation>
    </message>
    <message>
        <source>hit %1 [%2, %3] of %4 base %5</source>
        <translation>попадания %1 [%2, %3] из %4 база %5</translation>
    </message>
    <message>
        <source>hit</source>
        <translation>попадание</translation>
    </message>
    <message>
        <source>miss</source>
        <translation>промах</translation>
    </message>
    <message>
        <source>open</source>
        <translation>открыт</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Draw</source>
        <translation>&amp;Рисование</translation>
    </message>
    <message>
        <source>&amp;Object</source>
        <translation>&amp;Объект</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Окно</translation>
    </message>
    <message>
        <source>               Histori                       </source>
        <translation>               История                       </translation>
    </message>
</context>
<context>
    <name>PageView</name>
    <message>
        <source>Where is the price file?</source>
        <translation>Укажите где данные!!!</translation>
    </message>
    <message>
        <source>Where should the history be saved?</source>
        <translation>Укажите куда сохранить!!!</translation>
    </message>
    <message>
        <source>Where is the history?</source>
        <translation>Укажите путь!!!</translation>
    </message>
    <message>
        <source>Object Properties</source>
        <translation>Свойства объекта</translation>
    </message>
    <message>
        <source>Empty picture</source>
        <translation>Пустой рисунок</translation>
    </message>
    <message>
        <source>
Scale: 100 %</source>
        <translation>
Масштаб: 100 %</translation>
    </message>
    <message>
        <source>Shape Properties</source>
        <translation>свойства фигуры</translation>
    </message>
    <message>
        <source>Paper Color</source>
        <translation>цвет бумаги</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>вставку</translation>
    </message>
    <message>
        <source>Zel</source>
        <translation>Zel</translation>
    </message>
    <message>
        <source>Failed to create object.  Make sure the object is entered in the system registry.</source>
        <translation>Не удалось создать объект.  Убедитесь, что объект внесён в системный реестр.</translation>
    </message>
    <message>
        <source>The objects cannot be copied: %1</source>
        <translation>Объекты не копируются: %1</translation>
    </message>
    <message>
        <source>The clipboard&apos;s drawing objects cannot be read: %1</source>
        <translation>Объекты рисунка в буфере обмена не читаются: %1</translation>
    </message>
    <message>
        <source>Insert Object</source>
        <translation>Вставить объект</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.gif *.bmp *.svg)</source>
        <translation>Рисунки (*.png *.jpg *.jpeg *.gif *.bmp *.svg)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Insert Object</source>
        <comment>the edit</comment>
        <translation>вставку объекта</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>перетаскивание</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>удаление</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>вырезание</translation>
    </message>
    <message>
        <source>Move To Front</source>
        <translation>перенос на передний план</translation>
    </message>
    <message>
        <source>Move To Back</source>
        <translation>перенос на задний план</translation>
    </message>
    <message>
        <source>Move Forward</source>
        <translation>перенос выше</translation>
    </message>
    <message>
        <source>Move Back</source>
        <translation>перенос ниже</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>цвет линии</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>цвет заливки</translation>
    </message>
    <message>
        <source>Cannot save the history &quot;%1&quot; with &quot;%2&quot; and &quot;%3&quot;.</source>
        <translation>Не удаётся сохранить историю «%1» вместе с «%2» и «%3».</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>The picture is empty.</source>
        <translation>Рисунок пуст.</translation>
    </message>
    <message>
        <source>The SVG drawing is damaged.</source>
        <translation>Рисунок SVG повреждён.</translation>
    </message>
    <message>
        <source>The picture&apos;s format cannot be read here (%1 bytes kept).</source>
        <translation>Формат рисунка здесь не читается (сохранено байт: %1).</translation>
    </message>
    <message>
        <source>The %1 picture cannot be read: %2</source>
        <translation>Рисунок %1 не читается: %2</translation>
    </message>
    <message>
        <source>No picture.</source>
        <translation>Нет рисунка.</translation>
    </message>
    <message>
        <source>SVG drawing</source>
        <translation>Рисунок SVG</translation>
    </message>
    <message>
        <source>Empty picture</source>
        <translation>Пустой рисунок</translation>
    </message>
    <message>
        <source>Picture, %1 x %2 pixels</source>
        <translation>Рисунок, %1 x %2 точек</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>analysis stopped: %1</source>
        <translation>анализ остановлен: %1</translation>
    </message>
    <message>
        <source>signals %1 of %2 are in use by another program</source>
        <translation>сигналы %1 инструмента %2 заняты другой программой</translation>
    </message>
    <message>
        <source>cannot lock signals %1 of %2 (%3: %4): they are neither loaded nor saved</source>
        <translation>не удаётся заблокировать сигналы %1 инструмента %2 (%3: %4): они не загружаются и не сохраняются</translation>
    </message>
    <message>
        <source>cannot save signals: %1: %2</source>
        <translation>не удаётся сохранить сигналы: %1: %2</translation>
    </message>
    <message>
        <source>cannot write events: %1</source>
        <translation>не удаётся записать события: %1</translation>
    </message>
    <message>
        <source>no journal: the journal %1 cannot be used: %2</source>
        <translation>журнала нет: журналом %1 нельзя пользоваться: %2</translation>
    </message>
    <message>
        <source>cannot write the journal: %1</source>
        <translation>не удаётся записать журнал: %1</translation>
    </message>
</context>
<context>
    <name>SignalCardTip</name>
    <message>
        <source>buy</source>
        <translation>покупка</translation>
    </message>
    <message>
        <source>sell</source>
        <translation>продажа</translation>
    </message>
    <message>
        <source>buys</source>
        <translation>покупки</translation>
    </message>
    <message>
        <source>sells</source>
        <translation>продажи</translation>
    </message>
    <message>
        <source>%1 %2 at %3: not in the journal (yet)</source>
        <translation>%1 %2 по %3: в журнале (пока) нет</translation>
    </message>
    <message>
        <source>%1 %2 at %3, level %4, repeat %5: %6
%13 of strength %7 (%8 decided, %9 open): %10
result %11 steps after costs of %12 a trade</source>
        <translation>%1 %2 по %3, уровень %4, повтор %5: %6
%13 силы %7 (решено %8, открыто %9): %10
итог %11 шагов после издержек %12 на сделку</translation>
    </message>
</context>
<context>
    <name>SummaryCommand</name>
    <message>
        <source>Summary Info</source>
        <translation>сводку</translation>
    </message>
    <message>
        <source>Document Properties</source>
        <translation>Свойства документа</translation>
    </message>
    <message>
        <source>The summary of this drawing is stored in code page %1, which this program cannot write. Only plain ASCII text can be added to it, so these fields were left as they were: %2.</source>
        <translation>Сводка этого рисунка хранится в кодовой странице %1, которую программа записывать не умеет. В неё можно добавить только простой текст ASCII, поэтому эти поля остались прежними: %2.</translation>
    </message>
</context>
<context>
    <name>TrackLine</name>
    <message>
        <source>last decided: %1</source>
        <translation>последние решённые: %1</translation>
    </message>
</context>
<context>
    <name>TrackRecordPicture</name>
    <message>
        <source>no signal decided yet</source>
        <translation>ни один сигнал ещё не решён</translation>
    </message>
    <message>
        <source>no base rate yet</source>
        <translation>базы пока нет</translation>
    </message>
    <message>
        <source>above the base: an edge over blind bets</source>
        <translation>выше базы: преимущество над слепыми ставками</translation>
    </message>
    <message>
        <source>below the base: worse than blind bets</source>
        <translation>ниже базы: хуже слепых ставок</translation>
    </message>
    <message>
        <source>not told apart from blind bets</source>
        <translation>не отличить от слепых ставок</translation>
    </message>
    <message>
        <source>no decided signal</source>
        <translation>нет решённых сигналов</translation>
    </message>
    <message>
        <source>%1 decided signals, one unit each; steps after costs</source>
        <translation>решённых сигналов: %1, по одной единице; шаги после издержек</translation>
    </message>
    <message>
        <source>week</source>
        <translation>неделя</translation>
    </message>
    <message>
        <source>hits</source>
        <translation>попад.</translation>
    </message>
    <message>
        <source>misses</source>
        <translation>пром.</translation>
    </message>
    <message>
        <source>open</source>
        <translation>откр.</translation>
    </message>
    <message>
        <source>hit</source>
        <translation>доля</translation>
    </message>
    <message>
        <source>base</source>
        <translation>база</translation>
    </message>
    <message>
        <source>steps</source>
        <translation>шаги</translation>
    </message>
    <message>
        <source>%1:  hit %2  [%3, %4]  base %5  —  %6</source>
        <translation>%1:  доля %2  [%3, %4]  база %5  —  %6</translation>
    </message>
    <message>
        <source>%1 decided (%2 buys, %3 sells), %4 open;  after costs of %5 steps: %6 steps (%7 per signal);  largest drawdown %8 steps</source>
        <translation>решено %1 (покупок %2, продаж %3), открыто %4;  после издержек %5 шагов: %6 шагов (%7 на сигнал);  наибольшая просадка %8 шагов</translation>
    </message>
    <message>
        <source>A signal hits when the price moves by the profit level its way before it moves so far against it. The base is a blind buy or sell at every quote. Coloured only where the 95% interval of the hit rate leaves the base out: green above, red below.</source>
        <translation>Сигнал попадает, если цена пройдёт уровень прибыли в его сторону раньше, чем столько же против. База — слепая покупка или продажа на каждой котировке. Цвет — только где 95% интервал доли попаданий не включает базу: зелёный выше, красный ниже.</translation>
    </message>
    <message>
        <source>No signals in the journal yet.</source>
        <translation>В журнале пока нет сигналов.</translation>
    </message>
</context>
<context>
    <name>quillmark::AboutDialog</name>
    <message>
        <source>About Zel</source>
        <translation>О программе Zel</translation>
    </message>
    <message>
        <source>Zel Application Version 1.0.5</source>
        <translation>Zel, версия 1.0.5</translation>
    </message>
    <message>
        <source>Quillmark: trading signals learned from a live price.</source>
        <translation>Quillmark: торговые сигналы, выученные по живой цене.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>quillmark::AlertsDialog</name>
    <message>
        <source>Alerts</source>
        <translation>Оповещения</translation>
    </message>
    <message>
        <source>Channels of %1</source>
        <translation>Каналы из %1</translation>
    </message>
    <message>
        <source>No alerts: there is no %1</source>
        <translation>Оповещений нет: нет файла %1</translation>
    </message>
    <message>
        <source>Send test alert</source>
        <translation>Отправить пробное оповещение</translation>
    </message>
    <message>
        <source>%1: delivered</source>
        <translation>%1: доставлено</translation>
    </message>
    <message>
        <source>%1: failed: %2</source>
        <translation>%1: не доставлено: %2</translation>
    </message>
    <message>
        <source>No channel is on.</source>
        <translation>Ни один канал не включён.</translation>
    </message>
    <message>
        <source>Test alert sent to %1 channel(s)...</source>
        <translation>Пробное оповещение отправлено, каналов: %1...</translation>
    </message>
</context>
<context>
    <name>quillmark::AlertsLink</name>
    <message>
        <source>Alerts...</source>
        <translation>Оповещения...</translation>
    </message>
</context>
<context>
    <name>quillmark::CellReversalDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>quillmark::DocumentWindow</name>
    <message>
        <source>Split into rows</source>
        <translation>Разделить на строки</translation>
    </message>
    <message>
        <source>Split into columns</source>
        <translation>Разделить на столбцы</translation>
    </message>
</context>
<context>
    <name>quillmark::MainWindow</name>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
</context>
<context>
    <name>quillmark::SettingsDialog</name>
    <message>
        <source>Zel settings</source>
        <translation>Настройки Zel</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Чувствительность</translation>
    </message>
    <message>
        <source>Audio alarm level</source>
        <translation>Уровень звука</translation>
    </message>
    <message>
        <source>Divide signal strength by</source>
        <translation>Делить силу сигнала на</translation>
    </message>
    <message>
        <source>Profit Level</source>
        <translation>Уровень прибыли</translation>
    </message>
    <message>
        <source>Time Corrector</source>
        <translation>Поправка времени</translation>
    </message>
    <message>
        <source>Path to data :</source>
        <translation>Путь к данным :</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Show current price with signal</source>
        <translation>Цена рядом с сигналом</translation>
    </message>
    <message>
        <source>Signal exports</source>
        <translation>Экспорт сигналов</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Set Font</source>
        <translation>Шрифт</translation>
    </message>
</context>
<context>
    <name>quillmark::ShapePropertiesPage</name>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Контур</translation>
    </message>
    <message>
        <source>Weight:</source>
        <translation>Толщина:</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Заливка</translation>
    </message>
    <message>
        <source>Shape Properties</source>
        <translation>Свойства фигуры</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
</context>
<context>
    <name>quillmark::SignalBoardWindow</name>
    <message>
        <source>Zel</source>
        <translation>Zel</translation>
    </message>
    <message>
        <source>Zel Forum</source>
        <translation>Форум Zel</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Settings            </source>
        <translation>Настройки           </translation>
    </message>
    <message>
        <source>Track record...</source>
        <translation>Итоги сигналов...</translation>
    </message>
    <message>
        <source>&amp;Chart</source>
        <translation>&amp;График</translation>
    </message>
    <message>
        <source> Exit</source>
        <translation> Выход</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Помощь</translation>
    </message>
    <message>
        <source> Zel forum</source>
        <translation> Форум Zel</translation>
    </message>
    <message>
        <source>    About</source>
        <translation>    О программе</translation>
    </message>
    <message>
        <source>Signals counter: %1</source>
        <translation>Счётчик сигналов: %1</translation>
    </message>
    <message>
        <source>history: %1 earlier signals not shown</source>
        <translation>история: не показано ранних сигналов: %1</translation>
    </message>
    <message>
        <source>cannot save settings: %1</source>
        <translation>не удаётся сохранить настройки: %1</translation>
    </message>
</context>
<context>
    <name>quillmark::StatisticsPage</name>
    <message>
        <source>Last Saved By:</source>
        <translation>Последним сохранил:</translation>
    </message>
    <message>
        <source>Revision number:</source>
        <translation>Номер редакции:</translation>
    </message>
    <message>
        <source>Total Editing Time:</source>
        <translation>Общее время правки:</translation>
    </message>
    <message>
        <source>Last Printed:</source>
        <translation>Последняя печать:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Создан:</translation>
    </message>
    <message>
        <source>Last Saved:</source>
        <translation>Последнее сохранение:</translation>
    </message>
    <message>
        <source># Pages:</source>
        <translation>Страниц:</translation>
    </message>
    <message>
        <source># words:</source>
        <translation>Слов:</translation>
    </message>
    <message>
        <source># chars:</source>
        <translation>Знаков:</translation>
    </message>
    <message>
        <source>Security Level:</source>
        <translation>Уровень защиты:</translation>
    </message>
</context>
<context>
    <name>quillmark::SummaryPage</name>
    <message>
        <source>Application:</source>
        <translation>Приложение:</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Автор:</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Ключевые слова:</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Примечания:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Заголовок:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Тема:</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Шаблон:</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Автор</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Ключевые слова</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Примечания</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Заголовок</translation>
    </message>
</context>
<context>
    <name>quillmark::SummarySheet</name>
    <message>
        <source>Document Properties</source>
        <translation>Свойства документа</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Сводка</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
</context>
<context>
    <name>quillmark::TrackRecordDialog</name>
    <message>
        <source>Track record</source>
        <translation>Итоги сигналов</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Обновить</translation>
    </message>
</context>
<context>
    <name>quillmark::TrayIcon</name>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Показать</translation>
    </message>
    <message>
        <source>&amp;Chart</source>
        <translation>&amp;График</translation>
    </message>
    <message>
        <source>Zel</source>
        <translation>Zel</translation>
    </message>
    <message>
        <source>Quillmark</source>
        <translation>Quillmark</translation>
    </message>
</context>
</TS>
