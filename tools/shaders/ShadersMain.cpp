// Writes "Shaders.dat". No Direct3D shader compiler exists on this system, so the shaders are compiled
// by the recording stand-in of "d3dcompiler_47.dll": the archive serves the Direct3D path of the tests,
// not a real Direct3D device.

#include "engine/base/Exception.h"
#include "engine/graphics/dx11/Dx11ShaderCompiler.h"
#include "tools/shaders/ShadersArchive.h"

#include <D3D11Fake.h>

#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::cerr << "usage: vermora-shaders FILE\nWrites the compiled shaders of every shading into FILE.\n";
        return 2;
    }
    try
    {
        D3D11Fake::Install();
        Corvane::ptr<Corvane::Graphics::Dx11ShaderCompiler> compiler(new Corvane::Graphics::Dx11ShaderCompiler(nullptr));
        Corvane::ptr<Corvane::File> archive = Vermora::ShaderTool::BuildShadersArchive(*compiler);
        std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
        out.write(static_cast<const char*>(archive->GetData()), std::streamsize(archive->GetSize()));
        out.close();
        if (!out)
            throw std::runtime_error(std::string("Can't write ") + argv[1]);
        std::cout << "vermora-shaders: " << archive->GetSize() << " bytes in " << argv[1] << '\n';
        return 0;
    }
    catch (Corvane::Exception* error)
    {
        Corvane::ptr<Corvane::Exception> owned = Corvane::ptr<Corvane::Exception>::FromRaw(error);
        std::ostringstream text;
        owned->PrintStack(text);
        std::cerr << "vermora-shaders: " << text.str() << '\n';
    }
    catch (const std::exception& error)
    {
        std::cerr << "vermora-shaders: " << error.what() << '\n';
    }
    return 1;
}
