// Every Qt Widgets header includes this one first.
#error "the drawing layer draws with Qt Gui only: widgets belong to the windows above it"
