// The program block: one dialog, and the exchange with the host happens in its handlers.
#include "app/Form1Design.h"
#include "app/Unit1.h"

#include "platform/gui/Dialog.h"

int main()
{
    TForm1 Form1;
    // The toolkit gives the dialog its own task-bar button and runs the message loop
    // until the form has closed.
    return gui::RunDialog(app::Form1Design(), u"Vemo - 分割点", Form1);
}
