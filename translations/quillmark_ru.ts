<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="ru" sourcelanguage="en">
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
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The picture is empty.</source>
        <translation>Рисунок пуст.</translation>
    </message>
    <message>
        <source>The SVG drawing is damaged.</source>
        <translation>Рисунок SVG повреждён.</translation>
    </message>
    <message>
        <source>The picture's format cannot be read here (%1 bytes kept).</source>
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
    <message>
        <source>Shape Properties</source>
        <translation>Свойства фигуры</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Object Properties</source>
        <translation>Свойства объекта</translation>
    </message>
    <message>
        <source>
Scale: 100 %</source>
        <translation>
Масштаб: 100 %</translation>
    </message>
    <message>
        <source>The objects cannot be copied: %1</source>
        <translation>Объекты не копируются: %1</translation>
    </message>
    <message>
        <source>The clipboard's drawing objects cannot be read: %1</source>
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
</context>
</TS>