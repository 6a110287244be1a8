// celdora: the library's own tool. It creates a demo company database on the
// embedded default, lists the members of the public classes, and calls any
// member of cAcction by name on a company database, as a host would.

#include <iostream>
#include <string>
#include <vector>

#include "app/celdora/Conexion.h"
#include "app/celdora/Demo.h"
#include "app/celdora/Dialogo.h"
#include "app/celdora/Informe.h"
#include "app/celdora/Interfaz.h"
#include "app/celdora/Llamar.h"
#include "app/celdora/Miembros.h"
#include "app/celdora/Opciones.h"
#include "platform/common/SystemClock.h"
#include "platform/console/ConsolaUi.h"
#include "platform/desktop/PlataformaEscritorio.h"
#include "value/Fault.h"

namespace {

const char* const kUso =
    "Uso: celdora [OPCIONES] ORDEN [ARGUMENTOS]\n"
    "\n"
    "Órdenes:\n"
    "  demo [RUTA] [--reemplazar]\n"
    "      Crea la base de datos de una empresa de demostración en SQLite\n"
    "      (por omisión la de --db, o celdora-demo.db) y muestra un resumen.\n"
    "  members [cAcction|cRegimenFical|cFolioOrigen|cConceptoFacHordana]\n"
    "      Lista los miembros de una clase: ranura, clase, argumentos con sus\n"
    "      valores por omisión y resultado.\n"
    "  call MIEMBRO [ARGUMENTOS...]\n"
    "      Enlaza cAcction con la base de --db y llama al miembro por su nombre.\n"
    "      Los argumentos se convierten al tipo de cada uno; @conexion es la\n"
    "      conexión y @usuario un usuario en los grupos de --grupos. Muestra el\n"
    "      resultado (Verdadero (-1) / Falso (0) para los booleanos), luego\n"
    "      LastErrorDescript si no está vacío; los mensajes aparecen al mostrarse.\n"
    "  dialog [NOMBRE] [--console]\n"
    "      Sin nombre, lista los diálogos; con él, abre ese diálogo (en Qt si hay\n"
    "      pantalla, si no o con --console en la terminal) y dice si se aceptó.\n"
    "  panel [--console]\n"
    "      Abre el panel de control de la configuración sobre la base de --db (en\n"
    "      Qt si hay pantalla, si no o con --console en la terminal): lo primero\n"
    "      que abre un usuario.\n"
    "  informe generar --mes M --anio A --carpeta DIR [--si|--no]\n"
    "      Genera el informe mensual de ese mes en la base de --db y escribe el\n"
    "      archivo en DIR; la herramienta acepta el diálogo por el usuario.\n"
    "  informe ver [--anio A] [--mes M] [--console]\n"
    "      Abre los informes guardados del año (en Qt si hay pantalla, si no o\n"
    "      con --console en la terminal), con el de ese mes seleccionado.\n"
    "\n"
    "Opciones (antes de la orden):\n"
    "  --db URL          base de datos: sqlite:RUTA (por omisión sqlite:celdora-demo.db),\n"
    "                    mariadb://usuario:clave@servidor:puerto/base (o mysql://),\n"
    "                    odbc:CADENA-DE-CONEXIÓN\n"
    "  --si | --no       respuesta fija a las preguntas Sí/No (para guiones);\n"
    "                    sin ellas se pregunta en la terminal\n"
    "  --grupos 3,7      grupos del usuario @usuario\n"
    "  --app NOMBRE      ApplicationName (por omisión Celdora)\n"
    "  --repo DIR        AppRepositoryPath: donde están CFDI\\PAC.inf y las carpetas\n"
    "                    de los formatos de impresión\n"
    "  --informes DIR    AppReportsPath\n"
    "  --qt              los diálogos que abre call, en Qt si hay pantalla\n"
    "  --help            esta ayuda\n"
    "\n"
    "Salida: 0 si la llamada corrió (conteste lo que conteste), 1 si una falla\n"
    "llegó hasta arriba, 2 si la línea de órdenes no es válida.\n";

int Demo(const celdora::app::Opciones& opciones) {
    celdora::app::OpcionesDemo demo;
    if (opciones.dbDada) {
        const auto ruta = celdora::app::RutaSqlite(opciones.db);
        if (!ruta) throw celdora::app::ErrorDeUso{"demo crea bases SQLite: use --db sqlite:RUTA"};
        demo.ruta = *ruta;
    }
    bool rutaDada = false;
    for (const auto& arg : opciones.argumentos) {
        if (arg == "--reemplazar") {
            demo.reemplazar = true;
        } else if (!arg.empty() && arg[0] == '-') {
            throw celdora::app::ErrorDeUso{"opción desconocida: " + arg};
        } else if (!rutaDada) {
            demo.ruta = arg;
            rutaDada = true;
        } else {
            throw celdora::app::ErrorDeUso{"sobra el argumento: " + arg};
        }
    }
    return celdora::app::CrearDemo(demo, std::cout, std::cerr);
}

int Ejecutar(const std::vector<std::string>& args) {
    using namespace celdora;
    const app::Opciones opciones = app::LeerOpciones(args);
    if (opciones.ayuda) {
        std::cout << kUso;
        return 0;
    }
    if (opciones.orden.empty()) throw app::ErrorDeUso{"falta la orden"};

    const auto ui = app::CrearInterfaz(opciones);
    platform::SystemClock reloj;
    platform::PlataformaEscritorio plataforma(*ui, reloj);
    platform::PlataformaInstalada instalada(plataforma);

    if (opciones.orden == "demo") return Demo(opciones);
    if (opciones.orden == "members") return app::ListarMiembros(opciones.argumentos, std::cout);
    if (opciones.orden == "call") return app::Llamar(opciones, std::cout);
    if (opciones.orden == "dialog") return app::MostrarDialogo(opciones, std::cout);
    if (opciones.orden == "panel") return app::AbrirPanel(opciones, std::cout);
    if (opciones.orden == "informe") return app::Informe(opciones, std::cout);
    throw app::ErrorDeUso{"orden desconocida: " + opciones.orden};
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        std::cerr << kUso;
        return 2;
    }
    try {
        return Ejecutar(args);
    } catch (const celdora::app::ErrorDeUso& error) {
        std::cout.flush();
        std::cerr << "celdora: " << error.mensaje << "\n" << "Vea: celdora --help\n";
        return 2;
    } catch (const celdora::app::ErrorDeHerramienta& error) {
        std::cout.flush();
        std::cerr << "celdora: " << error.mensaje << "\n";
        return 1;
    } catch (const celdora::Fault& fault) {
        std::cout.flush();
        std::cerr << celdora::ErrorText(fault) << "\n";
        return 1;
    }
}
